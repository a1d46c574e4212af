// The HUD's query at the final exit of the last floor, and the end of the game it leads to.
#include "explore/ExploreManager.h"
#include "explore_ui/ExploreUICotroller.h"
#include "explore_ui/HudSupport.h"
#include "foundation/GameManager.h"
#include "foundation/PersistDataManager.h"
#include "foundation/SoundManager.h"
#include "model/Player.h"
#include "shell/TransitionView.h"

namespace Quillmere {

namespace {

// After the ending: the next run starts from the new-game record with the choice of a
// word list, and exploration is left for home. It may run after the HUD is gone, so it
// reaches everything through the single instances.
void LeaveFinishedGame() {
  if (Player* player = Player::mainPlayer()) player->needChooseDifficulty = true;
  GameManager* gm = GameManager::Instance();
  if (gm && gm->persistDataManager) gm->persistDataManager->ResetPlayerDataToOriginal();
  if (ExploreManager* em = ExploreManager::Instance()) em->QuitExploreScene();
}

}  // namespace

// Without the query on the canvas the player is only released.
void ExploreUICotroller::ShowFinalQuitQueryHUD() {
  if (!finishGameQueryHUD) {
    ReleaseHudPlayer();
    return;
  }
  finishGameQueryHUD->SetActive(true);
}

void ExploreUICotroller::OnConfirmFinishGame() {
  if (finishGameQueryHUD) finishGameQueryHUD->SetActive(false);
  if (transitionMask) {
    transitionMask->SetColor({0, 0, 0, 1});
    transitionMask->gameObject()->SetActive(true);
  }
  GameManager* gm = GameManager::Instance();
  if (gm && gm->soundManager) gm->soundManager->StopBgm();
  if (transitionView) transitionView->PlayTransition(TransitionType::End, LeaveFinishedGame);
  else LeaveFinishedGame();
}

void ExploreUICotroller::OnCancelFinishGame() {
  if (finishGameQueryHUD) finishGameQueryHUD->SetActive(false);
  ReleaseHudPlayer();
}

}  // namespace Quillmere
