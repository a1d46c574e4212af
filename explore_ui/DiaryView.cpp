/*
 * Shows a diary page in both languages on a zooming panel and returns to the caller through the
 * stored callback once the button closes it.
 */
#include "explore_ui/DiaryView.h"

#include "explore_ui/HudSupport.h"
#include "foundation/CommonData.h"
#include "model/DiaryModel.h"

namespace Quillmere {

void DiaryView::Awake() { BindButton(this, closeButton, &DiaryView::QuitDiaryView); }

void DiaryView::SetUpDiaryView(const DiaryModel& diaryModel, CallBack quit) {
  PlayHudSound(CommonData::paperAudioName);
  if (diaryTextEN) diaryTextEN->SetText(diaryModel.diaryEN);
  if (diaryTextCH) diaryTextCH->SetText(diaryModel.diaryCH);
  quitCallBack = std::move(quit);
  OpenZoomHUD();
}

void DiaryView::QuitDiaryView() {
  // Taps during the closing zoom are ignored, so the callback is not run a second time.
  if (inZoomingOut) return;
  CloseZoomHUD();
  if (quitCallBack) quitCallBack();
}

void DiaryView::Reflect(engine::FieldVisitor& f) {
  ZoomHUD::Reflect(f);
  f("diaryTextEN", diaryTextEN);
  f("diaryTextCH", diaryTextCH);
  f("closeButton", closeButton);
}

}  // namespace Quillmere
