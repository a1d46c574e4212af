#include "explore_ui/ExploreUICotroller.h"

#include "battle/BattlePlayerUIController.h"
#include "battle/BattlePlayerController.h"
#include "engine/core/Engine.h"
#include "explore/ExploreManager.h"
#include "foundation/PersistDataManager.h"
#include "foundation/GameManager.h"
#include "foundation/SaveDataHintView.h"
#include "foundation/TintHUD.h"
#include "foundation/UIManager.h"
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

// The word panel's answers go back to the event the player entered.
void ExploreUICotroller::SetUpExploreCanvas() {
  if (!wordHUD) return;
  engine::Handle<ExploreUICotroller> self(this);
  wordHUD->InitWordHUD(
      true, nullptr,
      [self](bool right) {
        if (self) self->ChooseAnswerInWordHUDCallBack(right);
      },
      [self](bool filled) {
        if (self) self->ConfirmCharacterFillInWordHUDCallBack(filled);
      });
}

void ExploreUICotroller::HideUpAndBottomUIs() {}

void ExploreUICotroller::SetUpWordHUD(const std::vector<VyrWord>& words, const std::optional<std::string>& extraInfo) {
  if (ExploreManager* em = ExploreManager::Instance()) em->MapWalkableEventsStopAction();
  if (wordHUD) wordHUD->SetUpWordHUDAndShow(words, extraInfo);
}

void ExploreUICotroller::SetUpWordHUD(const VyrWord& word) {
  if (ExploreManager* em = ExploreManager::Instance()) em->MapWalkableEventsStopAction();
  if (wordHUD) wordHUD->SetUpWordHUDAndShow(word);
}

void ExploreUICotroller::ChooseAnswerInWordHUDCallBack(bool isChooseCorrect) {
  if (ExploreManager* em = ExploreManager::Instance()) {
    em->ChooseAnswerInWordHUD(isChooseCorrect);
    em->MapWalkableEventsStartAction();
  }
}

void ExploreUICotroller::ConfirmCharacterFillInWordHUDCallBack(bool isFillCorrect) {
  if (ExploreManager* em = ExploreManager::Instance()) {
    em->ConfirmFillCharactersInWordHUD(isFillCorrect);
    em->MapWalkableEventsStartAction();
  }
}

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

namespace {

// Until the reading panels are drawn, one closes as soon as it opens: the player is
// released and the walkers go on.
void CloseReadingPanelAtOnce() {
  ExploreManager* em = ExploreManager::Instance();
  if (!em) return;
  if (em->battlePlayerCtr) em->battlePlayerCtr->isInEvent = false;
  em->MapWalkableEventsStartAction();
}

}  // namespace

void ExploreUICotroller::SetUpBillboard(Billboard* bb) {
  (void)bb;
  if (ExploreManager* em = ExploreManager::Instance()) em->MapWalkableEventsStopAction();
  CloseReadingPanelAtOnce();
}

void ExploreUICotroller::SetUpDiaryView(const DiaryModel* diaryModel) {
  ExploreManager* em = ExploreManager::Instance();
  if (!diaryModel || !em) return;
  if (em->battlePlayerCtr) {
    em->battlePlayerCtr->isInEvent = true;
    em->battlePlayerCtr->StopMoveAtEndOfCurrentStep(nullptr);
  }
  em->MapWalkableEventsStopAction();
  CloseReadingPanelAtOnce();
}

void ExploreUICotroller::SetUpSpellItemView() {}

// Until the query is drawn it confirms at once: the stairs lead on.
void ExploreUICotroller::ShowEnterExitQueryHUD(ExitType exitType) {
  ExploreManager* em = ExploreManager::Instance();
  if (!em) return;
  em->MapWalkableEventsStopAction();
  if (exitType == ExitType::ToNextLevel) em->EnterNextLevel();
  else if (em->battlePlayerCtr) em->battlePlayerCtr->isInEvent = false;
}

// Until the query is drawn it is cancelled at once: the player stays on the last floor.
void ExploreUICotroller::ShowFinalQuitQueryHUD() {
  ExploreManager* em = ExploreManager::Instance();
  if (em && em->battlePlayerCtr) em->battlePlayerCtr->isInEvent = false;
}

void ExploreUICotroller::DisplayTransitionMaskAnim(CallBack cb) {
  if (cb) cb();
}

void ExploreUICotroller::UpdateMiniMapDisplay(engine::Vector3 playerPos) { (void)playerPos; }
void ExploreUICotroller::UpdatePlayerStatusBar() {}
void ExploreUICotroller::UpdateBottomBar() {}
void ExploreUICotroller::UpdateCharacterFragmentsHUD() {}

void ExploreUICotroller::ShowFightPlane() {
  if (fightPlaneShown) return;
  fightPlaneShown = true;
  if (ExploreManager* em = ExploreManager::Instance()) em->EnableExploreInteractivity();
}

void ExploreUICotroller::QuitFight() { fightPlaneShown = false; }

void ExploreUICotroller::ShowEscapeBar(float escapeTime, CallBack escapeCallBack) {
  if (bpUICtr)
    bpUICtr->EscapeDisplay(escapeTime, std::move(escapeCallBack));
  else if (escapeCallBack)
    escapeCallBack();
}
void ExploreUICotroller::UpdateActiveSkillButtons() {}
void ExploreUICotroller::RemoveActiveSkillButton(Skill* skill) { (void)skill; }

// Until the plane offers its choice, the player gets input back at once.
void ExploreUICotroller::ShowLevelUpPlane() {
  if (bpUICtr) bpUICtr->ShowLevelUpPlane();
  if (ExploreManager* em = ExploreManager::Instance()) {
    em->EnableExploreInteractivity();
    em->MapWalkableEventsStartAction();
  }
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
  f("hintHUD", hintHUD);
  f("saveDataHintView", saveDataHintView);
  f("wordHUD", wordHUD);
  f("puzzleView", puzzleView);
  f("keyDoorOperatorView", keyDoorOperatorView);
  f("bpUICtr", bpUICtr);
}

}  // namespace Quillmere
