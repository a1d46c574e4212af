/*
 * Chains the pop-up's steps: the callback given to OpenZoomHUD runs the caller's save, then a
 * routine waits and zooms out.
 */
#include "foundation/SaveDataHintView.h"

namespace Quillmere {

void SaveDataHintView::SetUpSaveDataHintView(CallBack zoomIn, CallBack zoomOut) {
  zoomInCallBack = std::move(zoomIn);
  zoomOutCallBack = std::move(zoomOut);
  OpenZoomHUD([this] { SaveExploreData(); });
}

void SaveDataHintView::SaveExploreData() {
  if (zoomInCallBack) zoomInCallBack();
  engine::StartRoutine(this, LatelyQuitSaveDataHintView());
}

engine::Routine SaveDataHintView::LatelyQuitSaveDataHintView() {
  // Real time keeps the wait the same when game time is slowed.
  co_await engine::WaitForSecondsRealtime(0.5f);
  QuitSaveDataHintView();
}

void SaveDataHintView::QuitSaveDataHintView() { ForceZoomOut(zoomOutCallBack); }

}  // namespace Quillmere
