#include "explore_ui/ExploreUICotroller.h"

#include "battle/BattleMonsterUIController.h"
#include "battle/BattlePlayerUIController.h"
#include "battle/BattlePlayerController.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "explore/ExploreManager.h"
#include "foundation/PersistDataManager.h"
#include "foundation/GameManager.h"
#include "foundation/SaveDataHintView.h"
#include "foundation/TintHUD.h"
#include "foundation/UIManager.h"
#include "model/Player.h"
#include "words/KeyDoorOperatorView.h"
#include "words/PuzzleView.h"
#include "words/WordHUD.h"

namespace Quillmere {

void ExploreUICotroller::SetMaskActive(const engine::Handle<engine::GameObject>& mask, bool active) {
  if (mask) mask->SetActive(active);
}

void ExploreUICotroller::ShowExploreMask() { SetMaskActive(exploreMask, true); }
void ExploreUICotroller::HideExploreMask() { SetMaskActive(exploreMask, false); }
void ExploreUICotroller::ShowFullMask() { SetMaskActive(fullMask, true); }
void ExploreUICotroller::HideFullMask() { SetMaskActive(fullMask, false); }

void ExploreUICotroller::SetUpSingleTextTintHUD(const std::string& tint) {
  if (hintHUD) hintHUD->SetUpSingleTextTintHUD(tint);
}

void ExploreUICotroller::SetUpExploreCanvas() {
  if (bpUICtr) {
    bpUICtr->InitExploreAgentView();
    bpUICtr->SetUpExplorePlayerView(Player::mainPlayer());
  }
  if (bmUICtr) bmUICtr->InitExploreAgentView();
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
}

void ExploreUICotroller::HideUpAndBottomUIs() {}

void ExploreUICotroller::SetUpWordHUD(const std::vector<VyrWord>& words, const std::optional<std::string>& extraInfo) {
  if (wordHUD) wordHUD->SetUpWordHUDAndShow(words, extraInfo);
}

void ExploreUICotroller::SetUpWordHUD(const VyrWord& word) {
  if (wordHUD) wordHUD->SetUpWordHUDAndShow(word);
}

void ExploreUICotroller::ChooseAnswerInWordHUDCallBack(bool isChooseCorrect) { (void)isChooseCorrect; }

void ExploreUICotroller::SetUpPuzzleView(CallBack answerRightCallBack, CallBack answerWrongCallBack) {
  if (puzzleView) puzzleView->SetUpMonsterPuzzleView(std::move(answerRightCallBack), std::move(answerWrongCallBack));
}

void ExploreUICotroller::SetUpUnlockDoorView(const std::vector<SpecialItem*>& keys, const VyrWord& keyDoorWord,
                                             CallBack unlockSuccessCallBack, CallBack unlockFailCallBack) {
  if (!keyDoorOperatorView) return;
  keyDoorOperatorView->SetUpKeyDoorOperatorView(
      keys, keyDoorWord,
      [success = std::move(unlockSuccessCallBack)](const VyrWord&) {
        if (success) success();
      },
      std::move(unlockFailCallBack));
}

void ExploreUICotroller::EnterNPC(const VyrNPC& npc) { (void)npc; }

void ExploreUICotroller::SetUpBillboard(Billboard* bb) { (void)bb; }

void ExploreUICotroller::SetUpDiaryView(const DiaryModel* diaryModel) { (void)diaryModel; }

void ExploreUICotroller::SetUpSpellItemView() {}

// Until the query is drawn it confirms at once: the stairs lead on.
void ExploreUICotroller::ShowEnterExitQueryHUD(ExitType exitType) {
  ExploreManager* em = ExploreManager::Instance();
  if (!em) return;
  em->MapWalkableEventsStopAction();
  if (exitType == ExitType::ToNextLevel) em->EnterNextLevel();
  else if (em->battlePlayerCtr) em->battlePlayerCtr->isInEvent = false;
}

void ExploreUICotroller::ShowFinalQuitQueryHUD() {}

void ExploreUICotroller::DisplayTransitionMaskAnim(CallBack cb) {
  if (cb) cb();
}

void ExploreUICotroller::UpdateMiniMapDisplay(engine::Vector3 playerPos) { (void)playerPos; }
void ExploreUICotroller::UpdatePlayerStatusBar() {}
void ExploreUICotroller::UpdateBottomBar() {
  if (bpUICtr) bpUICtr->SetUpConsumablesButtons();
}
void ExploreUICotroller::UpdateCharacterFragmentsHUD() {}

void ExploreUICotroller::ShowFightPlane() {
  if (fightPlaneShown) return;
  fightPlaneShown = true;
  if (battlePlane) battlePlane->SetActive(true);
  if (bpUICtr) bpUICtr->SetUpFightPlane();
  if (ExploreManager* em = ExploreManager::Instance()) em->EnableExploreInteractivity();
}

void ExploreUICotroller::QuitFight() {
  fightPlaneShown = false;
  if (bpUICtr) bpUICtr->QuitFightPlane();
  if (battlePlane) battlePlane->SetActive(false);
}
void ExploreUICotroller::UpdateActiveSkillButtons() {
  if (fightPlaneShown && bpUICtr) bpUICtr->SetUpActiveSkillButtons();
}

void ExploreUICotroller::RemoveActiveSkillButton(Skill* skill) {
  if (bpUICtr) bpUICtr->RemoveActiveSkillButton(skill);
}

void ExploreUICotroller::ShowLevelUpPlane() {
  if (bpUICtr) bpUICtr->ShowLevelUpPlane();
}

// Until the query offers a revival, the player gives up: the death reset, then the floor
// again from home.
void ExploreUICotroller::ShowBuyLifeQueryHUD() {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->persistDataManager) gm->persistDataManager->ResetDataWhenPlayerDie();
  if (ExploreManager* em = ExploreManager::Instance()) em->SetUpExploreView(MapSetUpFrom::Home);
}

void ExploreUICotroller::QuitExplore() {
  GameManager* gm = GameManager::Instance();
  if (Quillmere::UIManager* ui = gm ? gm->UIManager.Get() : nullptr)
    ui->RemoveMultiCanvasCache({"ExploreCanvas", "BagCanvas", "NPCCanvas"});
}

void ExploreUICotroller::DestroyInstances() {
  SetMaskActive(transitionMask, true);
  engine::Destroy(gameObject(), 0.3f);
}

void ExploreUICotroller::Reflect(engine::FieldVisitor& f) {
  f("exploreMask", exploreMask);
  f("fullMask", fullMask);
  f("transitionMask", transitionMask);
  f("battlePlane", battlePlane);
  f("hintHUD", hintHUD);
  f("saveDataHintView", saveDataHintView);
  f("wordHUD", wordHUD);
  f("puzzleView", puzzleView);
  f("keyDoorOperatorView", keyDoorOperatorView);
  f("bpUICtr", bpUICtr);
  f("bmUICtr", bmUICtr);
}

}  // namespace Quillmere
