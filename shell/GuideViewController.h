#pragma once
#include "foundation/CallBack.h"
#include "foundation/ui/ScreenController.h"

namespace Quillmere {

// The guide and help screen "GuideCanvas"; the screen manager owns the canvas and calls the
// teardown when it removes it.
class GuideViewController : public ScreenController {
  ENGINE_COMPONENT(GuideViewController)

 public:
  // The new player's guide; until its pages are drawn it finishes at once.
  void ShowNewPlayerGuide(CallBack finishCallBack) {
    if (finishCallBack) finishCallBack();
  }
  // Disables the canvas, unloads "guide/canvas" with its objects, destroys the canvas object 0.3 s
  // later.
  void DestroyInstances() override;
};

}  // namespace Quillmere
