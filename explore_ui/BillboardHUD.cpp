/*
 * Fills a zooming panel with the signpost's two texts and hands control back through a stored
 * callback when it is closed. The kind of text decides one alignment, which both languages share.
 */
#include "explore_ui/BillboardHUD.h"

#include "explore/Billboard.h"
#include "explore_ui/HudSupport.h"
#include "foundation/CommonData.h"

namespace Quillmere {

void BillboardHUD::Awake() { BindButton(this, closeButton, &BillboardHUD::QuitBillboard); }

void BillboardHUD::SetUpBillboard(const Billboard& bb, CallBack quit) {
  const engine::TextAnchor anchor =
      bb.sap.sapType == VyrSAPType::Poem ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft;
  for (const auto& text : {SAPEN, SAPCH})
    if (text) text->SetAlignment(anchor);
  if (SAPEN) SAPEN->SetText(bb.sap.sapEN);
  if (SAPCH) SAPCH->SetText(bb.sap.sapCH);
  // Stored before the panel opens, so that closing it finds this caller's callback.
  quitCallBack = std::move(quit);
  PlayHudSound(CommonData::paperAudioName);
  OpenZoomHUD();
}

void BillboardHUD::QuitBillboard() {
  // A second tap while the panel is zooming out is ignored, so the callback does not run twice.
  if (inZoomingOut) return;
  PlayHudSound(CommonData::paperAudioName);
  CloseZoomHUD();
  if (quitCallBack) quitCallBack();
}

void BillboardHUD::Reflect(engine::FieldVisitor& f) {
  ZoomHUD::Reflect(f);
  f("SAPEN", SAPEN);
  f("SAPCH", SAPCH);
  f("closeButton", closeButton);
}

}  // namespace Quillmere
