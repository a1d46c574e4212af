/*
 * Runs the pop-up for an earned title from opening to closing. Setting it up stops the walkers,
 * fills the texts and pays the gold before the zoom-in; quitting refreshes the gold shown on the
 * exploration HUD and zooms out, with the walkers' restart passed as the closing callback.
 */
#include "shell/AchievementView.h"

#include "explore/ExploreManager.h"
#include "explore_ui/ExploreUICotroller.h"
#include "explore_ui/HudSupport.h"
#include "model/FormatText.h"
#include "model/Player.h"

namespace Quillmere {

void AchievementView::Awake() { BindButton(this, quitButton, &AchievementView::OnQuitButtonClick); }

void AchievementView::SetUpAchievementView(const LearnTitleQualification& qualification) {
  StopMapWalkers();
  currentQulification = qualification;
  if (achievementText) achievementText->SetText(qualification.title);
  if (qualificaitonText) qualificaitonText->SetText(qualification.qualificationNeed);
  if (rewardText) rewardText->SetText("x" + std::to_string(qualification.rewardGold));
  if (shareHintText) shareHintText->SetText(FormatText(kShareHint, qualification.rewardGold));
  // Each call pays, so a title must be set up just once; without a main player the pop-up still
  // opens but pays nothing.
  if (Player* player = Player::mainPlayer()) player->totalGold += qualification.rewardGold;
  OpenZoomHUD();
}

void AchievementView::OnQuitButtonClick() {
  // A second click during the zoom-out is ignored, so the closing and its callback are not started
  // twice.
  if (inZoomingOut) return;
  if (ExploreManager* em = HudDriver(); em && em->expUICtr) em->expUICtr->UpdatePlayerGold();
  CloseZoomHUD(StartMapWalkers);
}

void AchievementView::Reflect(engine::FieldVisitor& f) {
  ZoomHUD::Reflect(f);
  f("achievementText", achievementText);
  f("qualificaitonText", qualificaitonText);
  f("rewardText", rewardText);
  f("shareHintText", shareHintText);
  f("quitButton", quitButton);
}

}  // namespace Quillmere
