#pragma once
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "foundation/VyrFillBar.h"
#include "foundation/ui/ScreenController.h"

namespace Quillmere {

// The data-update screen "UpdateDataCanvas": moves its progress bar while start-up
// copies and loads, then opens the home screen and removes itself. Kept in the package
// "updatedata/canvas"; the screen manager owns the canvas until it is removed.
class UpdateDataViewController : public ScreenController {
  ENGINE_COMPONENT(UpdateDataViewController)

 public:
  engine::Handle<VyrFillBar> loadingBar;

  // Called once the canvas has loaded: the bar starts at 0 and its routine runs.
  void SetUpUpdateDataView();
  void DestroyInstances() override;
  void Reflect(engine::FieldVisitor& f) override { f("loadingBar", loadingBar); }

 private:
  engine::Routine LoadingBarAnimation();
  void SetBar(float changeDuration, int value);
  static void OnHomeCanvasReady();
};

}  // namespace Quillmere
