#pragma once
#include "foundation/CallBack.h"
#include "foundation/ui/ScreenController.h"

namespace Quillmere {

// The closing chapter on the screen "FinalChapterCanvas", opened when the player enters
// the last floor: its dialogue and the query that leads to the rebuild of base properties.
// The screen manager owns the canvas.
class FinalChapterViewControlller : public ScreenController {
  ENGINE_COMPONENT(FinalChapterViewControlller)

 public:
  void SetUpFinalChapterView();
  // Keeps the callback for the rebuild, which a confirmed query opens.
  void ShowQueryRebuildHUD(CallBack rebuildFinishCallBack);
  // Gives the floor its input back and lets the player go, without the rebuild.
  void OnCancelEnterRebuildButtonClick();
  // Deactivates the canvas object and destroys it 0.3 s later; the package stays loaded.
  void DestroyInstances() override;

 private:
  CallBack rebuildFinishCallBack;
};

}  // namespace Quillmere
