#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Quillmere {

// Base of the controllers that sit on a screen canvas kept by the screen manager: the
// manager calls DestroyInstances when it removes the screen. Each screen's controller
// derives from it and owns its own teardown.
class ScreenController : public engine::Component {
 public:
  virtual void DestroyInstances() = 0;

 protected:
  // The usual teardown: optionally disables the canvas on this object, unloads the
  // screen's package with the objects taken from it and destroys this object 0.3 s later.
  void TearDownScreen(const std::string& bundleName, bool disableCanvasFirst);
};

}  // namespace Quillmere
