// The HUD's panel openers, the word challenge handlers and the floor's word records.
#include <algorithm>

#include "battle/BattleMonsterUIController.h"
#include "battle/BattlePlayerController.h"
#include "battle/BattlePlayerUIController.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "explore/Billboard.h"
#include "explore/ExploreManager.h"
#include "explore_ui/BillboardHUD.h"
#include "explore_ui/DiaryView.h"
#include "explore_ui/EnterExitHUD.h"
#include "explore_ui/HudSupport.h"
#include "explore_ui/ExploreUICotroller.h"
#include "explore_ui/MonstersDisplayView.h"
#include "explore_ui/NPCViewController.h"
#include "explore_ui/PauseHUD.h"
#include "explore_ui/SimpleItemDetail.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/InstancePool.h"
#include "foundation/SaveDataHintView.h"
#include "foundation/TintHUD.h"
#include "foundation/UIManager.h"
#include "model/DiaryModel.h"
#include "model/LearnTitleQualification.h"
#include "model/Player.h"
#include "model/VyrNPC.h"
#include "shell/AchievementView.h"
#include "shell/CommentRecommendHUD.h"
#include "shell/PurchasePendingHUD.h"
#include "shell/TransitionView.h"
#include "words/CreationView.h"
#include "words/KeyDoorOperatorView.h"
#include "words/PuzzleView.h"
#include "words/SpellItemView.h"
#include "words/WordDetailHUD.h"
#include "words/WordHUD.h"
#include "words/WordRecordQuizView.h"

namespace Quillmere {

// Word panels.

void ExploreUICotroller::SetUpWordHUD(const std::vector<VyrWord>& words, const std::optional<std::string>& extraInfo) {
  // The walkers stop before the panel opens. ChooseAnswerInWordHUDCallBack and
  // ConfirmCharacterFillInWordHUDCallBack both set them going again once the word has been dealt
  // with.
  StopMapWalkers();
  if (wordHUD) wordHUD->SetUpWordHUDAndShow(words, extraInfo);
}

void ExploreUICotroller::SetUpWordHUD(const VyrWord& word) {
  StopMapWalkers();
  if (wordHUD) wordHUD->SetUpWordHUDAndShow(word);
}

// Returns whether a puzzle was set up: false without a puzzleView, or when the view itself reports
// failure. Callers need the result, because without the view neither callback is ever run.
bool ExploreUICotroller::SetUpPuzzleView(CallBack answerRightCallBack, CallBack answerWrongCallBack) {
  StopMapWalkers();
  return puzzleView && puzzleView->SetUpMonsterPuzzleView(std::move(answerRightCallBack), std::move(answerWrongCallBack));
}

void ExploreUICotroller::SetUpUnlockDoorView(const std::vector<SpecialItem*>& keys, const VyrWord& keyDoorWord,
                                             CallBack unlockSuccessCallBack, CallBack unlockFailCallBack) {
  StopMapWalkers();
  if (!keyDoorOperatorView) return;
  // The view keeps the callback below and may outlive this HUD, so the lambda holds a handle and
  // tests it. The caller's success callback runs even when the HUD is gone.
  engine::Handle<ExploreUICotroller> self(this);
  keyDoorOperatorView->SetUpKeyDoorOperatorView(
      keys, keyDoorWord,
      // A master key or a lock pick opens without a word: nothing to record or show.
      [self, success = std::move(unlockSuccessCallBack)](const VyrWord& word) {
        const bool spelled = !word.spell.empty();
        // Recording comes first because SetUpWordDetailHUD shows wordRecords and returns at once
        // while that list is empty. The door's own success callback runs between the two, before
        // the word card opens.
        if (self && spelled) self->UpdateWordRecords({word});
        if (success) success();
        if (self && spelled) self->SetUpWordDetailHUD(true, nullptr);
      },
      std::move(unlockFailCallBack));
}

void ExploreUICotroller::SetUpSpellItemView() {
  StopMapWalkers();
  ExploreManager* em = HudDriver();
  std::shared_ptr<SpellItem> spellItem = em && em->newMapGenerator ? em->newMapGenerator->spellItemOfCurrentLevel : nullptr;
  if (!spellItemView || !spellItem) {
    // With no panel to close later, nothing else would restart the walkers stopped above.
    StartMapWalkers();
    return;
  }
  engine::Handle<ExploreUICotroller> self(this);
  // Capturing spellItem by shared pointer keeps the item alive until the view calls back, even if
  // the map generator has moved on to another floor's item by then. The spell is recorded on the
  // player whether or not this HUD still exists.
  spellItemView->SetUpSpellView(spellItem, [self, spellItem] {
    if (Player* player = Player::mainPlayer(); player && spellItem) player->spellRecord.push_back(spellItem->spell);
    if (self && self->creationView) self->creationView->HideCreateButton();
  });
}

void ExploreUICotroller::QueryEnterWordRecordQuizView(CallBack enterQuizCallBack) {
  StopMapWalkers();
  if (wordRecordQuizView && wordRecords) {
    wordRecordQuizView->SetUpwordRecordQuizView(*wordRecords, std::move(enterQuizCallBack));
    return;
  }
  // No quiz can open, so enterQuizCallBack is dropped and both the player and the walkers are let
  // go here.
  ReleaseHudPlayer();
  StartMapWalkers();
}

// Without the character screen in the data set the meeting ends at once.
void ExploreUICotroller::EnterNPC(const VyrNPC& npc) {
  StopMapWalkers();
  GameManager* gm = GameManager::Instance();
  // Checking the package first avoids requesting a canvas that the data set cannot supply;
  // EndNPCMeeting then undoes the stop above.
  if (!gm || !gm->UIManager || !ShipsPackage(CommonData::npcCanvasBundleName)) {
    EndNPCMeeting();
    return;
  }
  // The canvas result can arrive after the caller's npc reference has died, so the callback owns a
  // copy through a shared pointer.
  auto shared = std::make_shared<VyrNPC>(npc);
  engine::Handle<ExploreUICotroller> self(this);
  gm->UIManager->SetUpCanvasWith(CommonData::npcCanvasBundleName, "NPCCanvas", [shared, self](ScreenLoad result) {
    // Success needs both a Shown result and an NPCViewController on the canvas found by name. A
    // canvas without that component is handled like a failed load, so the player is not left
    // waiting in a meeting with no screen.
    engine::GameObject* canvas = result == ScreenLoad::Shown ? engine::Find("NPCCanvas") : nullptr;
    if (auto* view = canvas ? canvas->GetComponent<NPCViewController>() : nullptr)
      view->SetUpNPCView(*shared);
    else if (self) {
      self->GiveBackAfterFailedScreen("NPCCanvas");
      self->EndNPCMeeting();
    }
  }, false, true, true);
}

// The common way out of a meeting, used when it cannot start as well as when it fails to open. It
// undoes each hold in turn: the block on new panels, the player's event flag, the stopped walkers
// and the disabled exploration input.
void ExploreUICotroller::EndNPCMeeting() {
  rejectNewUI = false;
  ReleaseHudPlayer();
  StartMapWalkers();
  if (ExploreManager* em = HudDriver()) em->EnableExploreInteractivity();
}

// Resets only the state that is independent of the kind of screen, namely the time scale and the
// block on new panels. The player and the walkers stay as they are, so the caller has to release
// them itself, as EnterNPC does through EndNPCMeeting.
void ExploreUICotroller::GiveBackAfterFailedScreen(const std::string& canvasName) {
  engine::Log::Warning("ExploreUICotroller: the screen \"" + canvasName + "\" did not open");
  engine::Time::SetTimeScale(1);
  rejectNewUI = false;
}

// Signpost, diary, bestiary.

void ExploreUICotroller::SetUpBillboard(Billboard* bb) {
  StopMapWalkers();
  engine::Handle<ExploreUICotroller> self(this);
  if (billboardHUD && bb)
    billboardHUD->SetUpBillboard(*bb, [self] {
      if (self) self->QuitBillboard();
    });
}

void ExploreUICotroller::QuitBillboard() {
  ReleaseHudPlayer();
  StartMapWalkers();
}

void ExploreUICotroller::SetUpDiaryView(const DiaryModel* diaryModel) {
  // A missing model is turned away before the player is held, so there is nothing to release on
  // this path.
  if (!diaryModel) return;
  HoldHudPlayer();
  StopMapWalkers();
  engine::Handle<ExploreUICotroller> self(this);
  if (diaryView)
    diaryView->SetUpDiaryView(*diaryModel, [self] {
      if (self) self->QuitDiaryViewCallBack();
    });
}

void ExploreUICotroller::QuitDiaryViewCallBack() {
  ReleaseHudPlayer();
  StartMapWalkers();
}

void ExploreUICotroller::OnMonsterDisplayButtonClick() {
  // Tested before the hold, since the only release is in the view's quit callback and without a
  // view that would never run.
  if (!monstersDisplayView) return;
  HoldHudPlayer();
  StopMapWalkers();
  engine::Handle<ExploreUICotroller> self(this);
  monstersDisplayView->SetUpmonstersDisplayView([self](engine::Transform* trans) {
    if (self) self->CallBackOnQuitMonsterDisplay(trans);
  });
}

// Receives the container that holds the monster pictures and returns its children to
// monsterUIPool. The view puts them under its container again at the next opening, through
// PlaceEntries.
void ExploreUICotroller::CallBackOnQuitMonsterDisplay(engine::Transform* trans) {
  ReleaseHudPlayer();
  StartMapWalkers();
  if (monsterUIPool && trans) monsterUIPool->AddChildInstancesToPool(trans);
}

// Pause, stairs.

void ExploreUICotroller::ShowPauseHUD() {
  if (pauseHUD) pauseHUD->SetUpPauseHUD();
}

void ExploreUICotroller::QuitPauseHUD() {
  if (pauseHUD) pauseHUD->QuitPauseHUD();
}

void ExploreUICotroller::ShowEnterExitQueryHUD(ExitType exitType) {
  StopMapWalkers();
  if (enterExitHUD) {
    enterExitHUD->SetUpEnterExitHUD(exitType);
    return;
  }
  ReleaseHudPlayer();
}

// Until the loading screen is drawn, the way home goes straight through the driver.
void ExploreUICotroller::ConfirmQuitToHomeView() {
  // The mask is made opaque black before the scene is left, so the floor is covered while the
  // driver takes it down.
  if (transitionMask) {
    transitionMask->SetColor({0, 0, 0, 1});
    transitionMask->gameObject()->SetActive(true);
  }
  if (ExploreManager* em = HudDriver()) em->QuitExploreScene();
}

// Word card, toasts, saving.

void ExploreUICotroller::OnWordRecordDetailButtonClick() {
  // The empty list has to be refused here, before rejectNewUI is set: SetUpWordDetailHUD also
  // returns early on it, without running the handler that clears the flag, and the block on new
  // panels would then stay.
  if (rejectNewUI || !wordRecords || wordRecords->empty()) return;
  StopMapWalkers();
  if (BattlePlayerController* bp = HudPlayer()) bp->StopMoveAtEndOfCurrentStep(nullptr);
  rejectNewUI = true;
  SetUpWordDetailHUD(true, nullptr);
}

// Shows all recorded words and finishes through one handler, closed, which lifts the panel block,
// runs quitCallBack and, if controlMoveWhenQuit is set, restarts the walkers. When there are no
// records it returns first and quitCallBack is not run.
void ExploreUICotroller::SetUpWordDetailHUD(bool controlMoveWhenQuit, CallBack quitCallBack) {
  if (!wordRecords || wordRecords->empty()) return;
  StopMapWalkers();
  engine::Handle<ExploreUICotroller> self(this);
  auto closed = [self, controlMoveWhenQuit, quit = std::move(quitCallBack)] {
    // Only this step needs the HUD. The caller's callback and the walkers go through objects of
    // their own, so they are served even after the HUD is destroyed.
    if (self) self->rejectNewUI = false;
    if (quit) quit();
    if (controlMoveWhenQuit) StartMapWalkers();
  };
  // Without the card the handler runs at once, so callers see the same ending in both cases.
  if (wordDetailHUD) wordDetailHUD->SetUpWordDetailHUD(*wordRecords, closed);
  else closed();
}

void ExploreUICotroller::SetUpSimpleItemDetail(const Item& item) {
  if (simpleItemDetail) simpleItemDetail->SetupSimpleItemDetail(item);
}

void ExploreUICotroller::SetUpSaveDataHintViewAndSave(CallBack saveCallBack, CallBack saveFinishCallBack) {
  if (saveDataHintView) saveDataHintView->SetUpSaveDataHintView(std::move(saveCallBack), std::move(saveFinishCallBack));
}

// Letter strip.

void ExploreUICotroller::ClearCharacterFragments() {
  // The letters live in two places, the player's collection and the strip that shows them; both
  // are cleared so that they agree.
  if (Player* player = Player::mainPlayer()) player->ClearCollectedCharacters();
  if (creationView) creationView->ClearCharacterFragments();
}

void ExploreUICotroller::UpdateCharacterFragmentsHUD() {
  if (creationView) creationView->UpdateCharactersCollected();
}

// Word records and word handlers.

void ExploreUICotroller::PutWordRecord(const VyrWord& word) {
  // Keeps wordRecords free of duplicate ids and ordered by latest use: a known word is erased and
  // appended again. With ids 3, 7, 9, putting 3 gives 7, 9, 3. The argument must not refer to an
  // element of the list itself, because erase shifts the elements before push_back reads it.
  if (!wordRecords) return;
  auto same = std::find_if(wordRecords->begin(), wordRecords->end(),
                           [id = word.wordId](const VyrWord& w) { return w.wordId == id; });
  if (same != wordRecords->end()) wordRecords->erase(same);
  wordRecords->push_back(word);
}

void ExploreUICotroller::UpdateWordRecords(const std::vector<std::optional<VyrWord>>& words) {
  for (const auto& word : words)
    if (word) PutWordRecord(*word);
  // The label follows the last entry only. For a list holding a word and then an empty optional,
  // the word is recorded but the label keeps its old text.
  if (!words.empty() && words.back() && wordRecordText) wordRecordText->SetText(words.back()->spell);
}

// A null word means there is nothing to record, and both the label and the list stay unchanged.
void ExploreUICotroller::QuitWordHUDCallBack(const VyrWord* word) {
  if (!word) return;
  if (wordRecordText) wordRecordText->SetText(word->spell);
  PutWordRecord(*word);
}

void ExploreUICotroller::OpenLearnTitle(int titleIndex) {
  const auto& titles = CommonData::learnTitleQualifications();
  // The range check also serves as the "no title" case: callers pass -1 when none was earned, and
  // nothing opens.
  if (achievementView && titleIndex >= 0 && titleIndex < static_cast<int>(titles.size()))
    achievementView->SetUpAchievementView(titles[static_cast<size_t>(titleIndex)]);
}

void ExploreUICotroller::ChooseAnswerInWordHUDCallBack(bool isChooseCorrect) {
  ExploreManager* em = HudDriver();
  int earnedTitle = -1;
  if (isChooseCorrect) {
    // The recommendation is tested at the moment of a correct answer, before the title check and
    // before the driver hears of the answer.
    if (CheckPushCommentRecommend() && commentRecommendHUD) commentRecommendHUD->SetUpCommentRecommendHUD();
    earnedTitle = LearnTitleQualification::CheckLearnTitleQualification();
  } else if (em && em->NeedShowFullWordDetailWhenChooseWrong()) {
    const int title = LearnTitleQualification::CheckLearnTitleQualification();
    engine::Handle<ExploreUICotroller> self(this);
    // An earned title has to wait until the word card closes, so it is opened from the quit
    // callback. The card restarts the walkers itself only when title is -1; otherwise the title
    // view comes next.
    SetUpWordDetailHUD(title == -1, [self, title] {
      if (self && title != -1) self->OpenLearnTitle(title);
    });
  }
  // The driver hears of the answer in every case, after any word card has been set up.
  if (em) em->ChooseAnswerInWordHUD(isChooseCorrect);
  StartMapWalkers();
  // Opened last, so the walkers it stops stay stopped until it closes.
  OpenLearnTitle(earnedTitle);
}

void ExploreUICotroller::ConfirmCharacterFillInWordHUDCallBack(bool isFillCorrect) {
  if (ExploreManager* em = HudDriver()) em->ConfirmFillCharactersInWordHUD(isFillCorrect);
  StartMapWalkers();
}

bool ExploreUICotroller::CheckPushCommentRecommend() const {
  Player* player = Player::mainPlayer();
  // An equality, not a threshold: at 299 or 301 words the prompt stays away, and a player who
  // passes 300 without a correct answer being handled at that total does not get it.
  return player && player->totalLearnedWordCount == 300;
}

// Visits the panels, texts, masks and buttons under their member names, spelled as they stand.
// Running state such as wordRecords and rejectNewUI is not visited.
void ExploreUICotroller::Reflect(engine::FieldVisitor& f) {
  f("hintHUD", hintHUD);
  f("pauseHUD", pauseHUD);
  f("wordHUD", wordHUD);
  f("wordDetailHUD", wordDetailHUD);
  f("billboardHUD", billboardHUD);
  f("wordRecordContainer", wordRecordContainer);
  f("wordRecordText", wordRecordText);
  f("exploreMask", exploreMask);
  f("topBarMask", topBarMask);
  f("battlePlane", battlePlane);
  f("gameLevelLocationText", gameLevelLocationText);
  f("transitionMask", transitionMask);
  f("bpUICtr", bpUICtr);
  f("bmUICtr", bmUICtr);
  f("topBarContainer", topBarContainer);
  f("bottomBarContainer", bottomBarContainer);
  f("miniMapContainer", miniMapContainer);
  f("miniMap", miniMap);
  f("bigMapView", bigMapView);
  f("bigMap", bigMap);
  f("transitionView", transitionView);
  f("simpleItemDetail", simpleItemDetail);
  f("enterExitHUD", enterExitHUD);
  f("creationView", creationView);
  f("spellItemView", spellItemView);
  f("fullMask", fullMask);
  f("keyDoorOperatorView", keyDoorOperatorView);
  f("achievementView", achievementView);
  f("diaryView", diaryView);
  f("purchaseHUD", purchaseHUD);
  f("commentRecommendHUD", commentRecommendHUD);
  f("saveDataHintView", saveDataHintView);
  f("monstersDisplayView", monstersDisplayView);
  f("monsterUIPool", monsterUIPool);
  f("wordRecordQuizView", wordRecordQuizView);
  f("puzzleView", puzzleView);
  f("finishGameQueryHUD", finishGameQueryHUD);
  f("monsterUIModel", monsterUIModel);
  f("pauseButton", pauseButton);
  f("monsterDisplayButton", monsterDisplayButton);
  f("wordRecordButton", wordRecordButton);
  f("bigMapButton", bigMapButton);
  f("quitBigMapButton", quitBigMapButton);
  f("finishGameConfirmButton", finishGameConfirmButton);
  f("finishGameCancelButton", finishGameCancelButton);
}

}  // namespace Quillmere
