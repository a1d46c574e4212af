// The driver's word answers, saving, floor travel and leaving for home.
#include <algorithm>

#include "battle/BattlePlayerController.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "explore/ExploreManager.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "foundation/MySQLiteHelper.h"
#include "foundation/PersistDataManager.h"
#include "foundation/MyResourceManager.h"
#include "foundation/SaveDataHintView.h"
#include "foundation/TintHUD.h"
#include "foundation/SoundManager.h"
#include "foundation/UIManager.h"
#include "model/CurrentMapEventsRecord.h"
#include "model/Player.h"
#include "model/PlayerData.h"
#include "shell/HomeViewController.h"
#include "words/LearningInfo.h"
#include "words/PronounceManager.h"

namespace Quillmere {

namespace {

// Tells the player that this floor's map could not be read and that they are back on the home
// page.
constexpr const char* kBrokenFloorTint = "这一层的地图读不出来，已返回主页";

using WordList = std::vector<std::shared_ptr<VyrWord>>;

// Compares by wordId and not by pointer, so two objects for the same word count as one. Null
// entries are skipped.
bool Holds(const WordList& list, int wordId) {
  return std::any_of(list.begin(), list.end(), [wordId](const auto& w) { return w && w->wordId == wordId; });
}

// Updates the three counters in the row with this wordId, with the familiar flag stored as 1 or 0.
// A null result from the helper counts as a failed write.
bool WriteWord(MySQLiteHelper& db, const std::string& table, const VyrWord& w) {
  return db.UpdateValues(table, {"learnedTimes", "ungraspTimes", "isFamiliar"},
                         {int64_t{w.learnedTimes}, int64_t{w.ungraspTimes}, int64_t{w.isFamiliar ? 1 : 0}},
                         {{"wordId=?", {int64_t{w.wordId}}}}, true) != nullptr;
}

PersistDataManager* Persist() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->persistDataManager.get() : nullptr;
}

}  // namespace

// The first call for a wordId copies the word in; later calls return that same object and ignore
// the counters of the word passed. Callers that bring newer counters must copy them over, as the
// by-value RecordWord does.
std::shared_ptr<VyrWord> ExploreManager::FloorWord(const VyrWord& word) {
  for (const auto& w : floorWordList)
    if (w && w->wordId == word.wordId) return w;
  return floorWordList.emplace_back(std::make_shared<VyrWord>(word));
}

// A word answered wrong and later right is erased from the wrong list and added to the correct
// one, so it is written once. A second right answer adds nothing, because the list already holds
// its id. Null words are ignored.
void ExploreManager::RecordWord(const std::shared_ptr<VyrWord>& word, bool isChooseRight) {
  if (!word) return;
  WordList& into = isChooseRight ? correctWordList : wrongWordList;
  WordList& other = isChooseRight ? wrongWordList : correctWordList;
  std::erase_if(other, [id = word->wordId](const auto& w) { return !w || w->wordId == id; });
  if (!Holds(into, word->wordId)) into.push_back(word);
}

void ExploreManager::RecordWord(const VyrWord& word, bool isChooseRight) {
  std::shared_ptr<VyrWord> shared = FloorWord(word);
  // When the caller passed the floor's own object by reference, its counters are already in place
  // and there is nothing to copy.
  if (shared.get() != &word) {
    shared->learnedTimes = word.learnedTimes;
    shared->ungraspTimes = word.ungraspTimes;
    shared->isFamiliar = word.isFamiliar;
  }
  RecordWord(shared, isChooseRight);
}

// All or nothing: if the second of three words fails, the third is not tried, the transaction is
// rolled back and all three stay listed. With both lists empty an empty transaction is committed
// and the result is true.
bool ExploreManager::UpdateWordDataBase() {
  MySQLiteHelper* db = MySQLiteHelper::Instance();
  bool committed = false;
  if (db->GetConnectionWith(CommonData::dataBaseName) && db->BeginTransaction()) {
    const std::string table = LearningInfo::Instance()->GetCurrentLearningWordsTabelName();
    bool written = true;
    // Both lists are written the same way. Which list a word stands in does not reach the table;
    // its counters carry the outcome.
    for (const WordList* list : {&correctWordList, &wrongWordList})
      for (const auto& w : *list)
        if (written && w) written = WriteWord(*db, table, *w);
    if (written) committed = db->EndTransaction();
    else db->RollBack();
  }
  // Reached on success and on failure alike, so no path returns with the connection left open by
  // this method.
  db->CloseConnection(CommonData::dataBaseName);
  if (!committed) {
    engine::Log::Error("ExploreManager: the answers were not written to the word table; they are kept for the next write");
    return false;
  }
  // The answer lists alone are emptied. floorWordList keeps its objects, so later answers on the
  // floor go on from the current counters.
  correctWordList.clear();
  wrongWordList.clear();
  return true;
}

// Game time is held at 0 until AfterSave sets it back to 1, so both steps must run. With a hint
// view they are handed to it as callbacks; without one they run here, one after the other.
void ExploreManager::SaveDataInExplore(CallBack saveFinishCallBack, bool updateDB) {
  engine::Time::SetTimeScale(0);
  // The hint view may call back after this driver is gone. The handle then tests false, and the
  // step, including the caller's callback, is skipped.
  engine::Handle<ExploreManager> self(this);
  auto zoomIn = [self, updateDB] {
    if (self) self->lastSaveSucceeded = self->SaveRecords(updateDB);
  };
  auto zoomOut = [self, cb = std::move(saveFinishCallBack)] {
    if (self) self->AfterSave(cb);
  };
  SaveDataHintView* hint = expUICtr ? expUICtr->saveDataHintView.Get() : nullptr;
  if (hint) {
    hint->SetUpSaveDataHintView(zoomIn, zoomOut);
    return;
  }
  zoomIn();
  zoomOut();
}

// Every record is written even when an earlier one failed; the result says whether all were.
bool ExploreManager::SaveRecords(bool updateDB) {
  // With updateDB false the word lists are left as they are, and that does not count as a failure.
  bool saved = !updateDB || UpdateWordDataBase();
  PersistDataManager* persist = Persist();
  if (!persist) return false;
  // The save call stands on the left of && on purpose: with the operands swapped, one earlier
  // failure would short-circuit the remaining saves.
  saved = persist->SaveGameSettings() && saved;
  saved = persist->SaveMapEventsRecord() && saved;
  saved = persist->SaveCompletePlayerData() && saved;
  saved = persist->SaveCurrentMapMiniMapRecord() && saved;
  saved = persist->SaveCurrentMapEventsRecords() && saved;
  saved = persist->SaveChatRecords() && saved;
  saved = persist->SaveCurrentMapWordsRecords() && saved;
  return saved;
}

// Runs whether or not the records were written; lastSaveSucceeded holds the result. The callback
// comes last, so a floor change it begins is not undone by the input and walkers restored here.
void ExploreManager::AfterSave(const CallBack& saveFinishCallBack) {
  engine::Time::SetTimeScale(1);
  EnableExploreInteractivity();
  // A save made with an enemy set keeps the player in its event; otherwise the player is free to
  // walk.
  if (battlePlayerCtr) battlePlayerCtr->isInEvent = battlePlayerCtr->enemy != nullptr;
  MapWalkableEventsStartAction();
  if (saveFinishCallBack) saveFinishCallBack();
}

void ExploreManager::ResetExploreData() {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->gameDataCenter)
    if (auto record = gm->gameDataCenter->currentMapEventsRecord()) record->Reset();
  if (PersistDataManager* persist = Persist()) {
    persist->ClearCurrentMapWordsRecordAndSave();
    persist->ResetCurrentMapMiniMapRecordAndSave();
  }
}

// Answers are written before the floor's records are cleared. From level 4 the player goes to 5;
// going from 2 to 3 with 8 already unlocked leaves the unlocked level at 8.
void ExploreManager::EnterNextLevel() {
  UpdateWordDataBase();
  ResetExploreData();
  Player* player = Player::mainPlayer();
  if (!player) return;
  const int level = player->currentLevelIndex + 1;
  player->currentLevelIndex = level;
  player->maxUnlockLevelIndex = std::max(player->maxUnlockLevelIndex, level);
  EnterLevel(level, ExitType::ToNextLevel);
}

void ExploreManager::EnterLevel(int level, ExitType exitType) {
  exploreSceneReady = false;
  MapWalkableEventsStopAction();
  // Coming from EnterNextLevel, the lists hold something here if that first write failed, so this
  // is a second try. For other callers it is the first.
  if (!correctWordList.empty() || !wrongWordList.empty()) UpdateWordDataBase();
  engine::StartRoutine(this, LatelyEnterLevel(level, exitType));
}

// The wait runs on real time: entered while the save hint holds game time at 0, a wait on
// game time would never end.
engine::Routine ExploreManager::LatelyEnterLevel(int level, ExitType exitType) {
  co_await engine::WaitForSecondsRealtime(0.1f);
  // Repeated because a walker may have been started again during the wait.
  MapWalkableEventsStopAction();
  if (GameManager* gm = GameManager::Instance(); gm && gm->pronounceManager) gm->pronounceManager->ClearPronunciationCache();
  engine::Time::SetTimeScale(1);
  DisableExploreInteractivity();
  Player* player = Player::mainPlayer();
  if (!player) co_return;
  // EnterNextLevel has stored these values already, but a direct EnterLevel call has not; setting
  // them twice changes nothing.
  player->currentLevelIndex = level;
  player->maxUnlockLevelIndex = std::max(player->maxUnlockLevelIndex, level);
  if (level > CommonData::maxLevelIndex) co_return;
  // The direction is turned round: a player going to the next level arrives from the last one, and
  // the other way about.
  SetUpExploreView(exitType == ExitType::ToNextLevel ? MapSetUpFrom::LastLevel : MapSetUpFrom::NextLevel);
}

// Answers are written and both controllers quit before the game data is released, since they
// belong to the floor that data serves. Time is set back to 1 first, in case a save had stopped
// it.
void ExploreManager::QuitExploreScene() {
  engine::Time::SetTimeScale(1);
  gameObject()->SetActive(false);
  GameManager* gm = GameManager::Instance();
  if (gm && gm->soundManager) gm->soundManager->StopBgm();
  UpdateWordDataBase();
  // Detached with its world placement kept, so the camera does not depend on its former parent
  // while the home screen comes up.
  if (engine::Camera* camera = engine::Camera::main()) {
    engine::GameObject* cameraObject = camera->gameObject();
    cameraObject->transform()->SetParent(nullptr, true);
    if (engine::GameObject* mask = cameraObject->FindChild("ExploreMask")) mask->SetActive(false);
  }
  if (battlePlayerCtr) battlePlayerCtr->QuitExplore();
  if (expUICtr) expUICtr->QuitExplore();
  if (PersistDataManager* persist = Persist())
    if (Player* player = Player::mainPlayer()) {
      // The player model is set up again from the stored data, so what home shows rests on the
      // last save.
      std::shared_ptr<PlayerData> saved = persist->LoadPlayerData();
      player->SetUpPlayerWithPlayerData(saved.get());
    }
  using T = GameDataCenter::GameDataType;
  if (gm && gm->gameDataCenter)
    gm->gameDataCenter->ReleaseDataWithDataTypes(
        {T::GameLevelDatas, T::EquipmentModels, T::EquipmentSprites, T::ConsumablesModels, T::ConsumablesSprites,
         T::SpecialItemModels, T::SpecialItemSprites, T::SkillGemstoneModels, T::SkillGemstoneSprites,
         T::SpellItemModels, T::SkillScrollModels, T::SkillScrollSprites, T::CharacterSprites, T::ChatRecord,
         T::Diary, T::Monsters, T::MonstersUI, T::MonstersData, T::NPCs, T::Skills, T::SkillSprites, T::Effects,
         T::MapSprites, T::MapTileAtlas, T::MiniMapSprites, T::CurrentMapMiniMapRecord, T::MapEventsRecords,
         T::CurrentMapEventsRecord, T::CurrentMapWordsRecord, T::Proverbs, T::Puzzle, T::BagCanvas,
         T::ShareCanvas, T::NPCCanvas, T::ExploreScene, T::SettingCanvas, T::GuideCanvas});
  if (gm && gm->UIManager)
    gm->UIManager->SetUpCanvasWith(CommonData::homeCanvasBundleName, "HomeCanvas", [] {
      engine::GameObject* canvas = engine::Find("HomeCanvas");
      if (auto* home = canvas ? canvas->GetComponent<HomeViewController>() : nullptr) home->SetUpHomeView();
    }, true, false, true);
  engine::Destroy(gameObject(), 0.3f);
}

// A moment later, so whoever asked for the floor has finished with the screens first. The
// toast stands on the home canvas, which has none of its own.
void ExploreManager::ReturnHomeAfterBrokenFloor() {
  // The driver is passed as a parameter, not captured: a coroutine copies its parameters into its
  // frame, while captures would die with this temporary lambda before the wait ends.
  engine::StartRoutine(this, [](ExploreManager* self) -> engine::Routine {
    co_await engine::WaitForSecondsRealtime(0.05f);
    self->QuitHomeWithToast();
  }(this));
}

// Leaving comes first because it sets up the canvas searched for next. A missing canvas, prefab or
// toast component means no message, but the return home has already happened.
void ExploreManager::QuitHomeWithToast() {
  QuitExploreScene();
  engine::GameObject* home = engine::Find("HomeCanvas");
  auto prefab = home ? MyResourceManager::Instance()->LoadAssets<engine::Prefab>("ui/widgets", "TintHUD")[0] : nullptr;
  engine::GameObject* toast = prefab ? engine::Instantiate(prefab->root(), home) : nullptr;
  if (auto* tint = toast ? toast->GetComponent<TintHUD>() : nullptr) tint->SetUpSingleTextTintHUD(kBrokenFloorTint);
}

}  // namespace Quillmere
