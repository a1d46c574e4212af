#pragma once
#include "foundation/ui/ScreenController.h"

namespace Quillmere {

// The share card screen "ShareCanvas"; the screen manager owns the canvas and calls the teardown
// when it removes it.
class ShareViewController : public ScreenController {
  ENGINE_COMPONENT(ShareViewController)

 public:
  // Unloads "share/canvas" with its objects and destroys the canvas object 0.3 s later.
  void DestroyInstances() override;
};

}  // namespace Quillmere
