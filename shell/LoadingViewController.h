#pragma once
#include "foundation/ui/ScreenController.h"

namespace Quillmere {

// The loading screen "LoadingCanvas" between home and exploration; the screen manager owns the
// canvas and calls the teardown when it removes it.
class LoadingViewController : public ScreenController {
  ENGINE_COMPONENT(LoadingViewController)

 public:
  // Disables the canvas, unloads "loading/canvas" with its objects, destroys the canvas object 0.3
  // s later.
  void DestroyInstances() override;
};

}  // namespace Quillmere
