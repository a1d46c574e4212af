/*
 * Moves game state between memory and the save files. Each save looks up the current player or
 * catalogue when called and hands its data to DataHandler, so no copy is held here between calls.
 * Loading the player falls back step by step to a record built in code. The two larger flows,
 * death and a new run, prepare a PlayerData, push it into the player object, and finally write the
 * player file from that object, so the order of their steps decides what gets saved.
 */
#include "foundation/PersistDataManager.h"

#include "battle/BattlePlayerController.h"
#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "foundation/GameManager.h"
#include "model/BuyRecord.h"
#include "model/ModelDataSource.h"
#include "model/PlayRecord.h"
#include "model/Player.h"
#include "model/PlayerData.h"
#include "model/ShortDate.h"

namespace Quillmere {

namespace {

// Null both without a game manager and with a manager whose catalogue is not set; callers need to
// test only this one result.
GameDataCenter* Catalogue() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameDataCenter.get() : nullptr;
}

std::shared_ptr<PlayerData> ReadPlayerFile() {
  return DataHandler::LoadDataToSingleModelWithPath<PlayerData>(CommonData::playerDataFilePath());
}

bool WritePlayerFile(const PlayerData& data) {
  return DataHandler::SaveInstanceDataToFile(&data, CommonData::playerDataFilePath(), true);
}

}  // namespace

// The file is replaced by a snapshot of the live player. A change made only in the file survives
// this call only if the file was loaded into the player first.
bool PersistDataManager::SaveCompletePlayerData() {
  Player* player = Player::mainPlayer();
  if (!player) return false;
  PlayerData data(*player);
  return WritePlayerFile(data);
}

std::shared_ptr<PlayerData> PersistDataManager::LoadPlayerData() {
  std::string file = CommonData::playerDataFilePath();
  // The existence test separates a missing file, which is normal for a new game, from one that is
  // there but yields no record. Only the second is kept aside.
  if (DataHandler::FileExist(file)) {
    if (std::shared_ptr<PlayerData> data = ReadPlayerFile()) return data;
    // This must come before the fallback is used, because the next player save writes to the same
    // path and would overwrite the unreadable file.
    DataHandler::KeepAside(file);
  }
  return LoadTemplate();
}

std::shared_ptr<PlayerData> PersistDataManager::LoadTemplate() {
  // The order is the priority. A template that exists but cannot be read is passed over like a
  // missing one, and stays where it is.
  for (const std::string& file : {CommonData::oriPlayerDataFilePath(), CommonData::originDataPath() + "/OriginalPlayerData.json"}) {
    if (!DataHandler::FileExist(file)) continue;
    if (std::shared_ptr<PlayerData> data = DataHandler::LoadDataToSingleModelWithPath<PlayerData>(file)) return data;
  }
  engine::Log::Error("未找到玩家信息数据");
  // Callers dereference the result without a test, so the last resort must be a real record.
  return std::make_shared<PlayerData>(NewGameBaseRecord());
}

// Reads the file directly instead of through LoadPlayerData, so a missing or unreadable file gives
// false and no template is written in its place. With 3 points saved, the file then holds 4.
bool PersistDataManager::AddOneSkillPointToPlayerDataFile() {
  std::shared_ptr<PlayerData> data = ReadPlayerFile();
  if (!data) return false;
  data->skillNumLeft++;
  return WritePlayerFile(*data);
}

// Takes only the gold from the live player; every other field keeps its last saved value. If the
// file holds level 4 and 100 gold while the player is at level 5 with 600 gold, the file ends with
// level 4 and 600 gold.
bool PersistDataManager::UpdateBuyGoldToPlayerDataFile() {
  Player* player = Player::mainPlayer();
  std::shared_ptr<PlayerData> data = ReadPlayerFile();
  if (!player || !data) return false;
  data->totalGold = player->totalGold;
  return WritePlayerFile(*data);
}

bool PersistDataManager::SaveGameSettings() {
  GameDataCenter* catalogue = Catalogue();
  if (!catalogue) return false;
  return DataHandler::SaveInstanceDataToFile(&catalogue->gameSettings(),
                                             CommonData::persistDataPath() + "/" + "GameSettings.json");
}

bool PersistDataManager::SaveMapEventsRecord() {
  GameDataCenter* catalogue = Catalogue();
  if (!catalogue) return false;
  return DataHandler::SaveInstanceListToFile(catalogue->mapEventsRecords(), CommonData::mapEventsRecordFilePath());
}

bool PersistDataManager::ResetMapEventsRecord() {
  std::string file = CommonData::mapEventsRecordFilePath();
  DataHandler::DeleteFile(file);
  std::vector<MapEventsRecord> fresh;
  // The bound is inclusive, so the highest map also gets a record, and each record's position in
  // the list equals its map index.
  for (int index = 0; index <= CommonData::maxLevelIndex; ++index) fresh.emplace_back(index, std::vector<engine::Vector2>{}, false, false);
  return DataHandler::SaveInstanceListToFile(fresh, file);
}

bool PersistDataManager::SaveCurrentMapEventsRecords() {
  GameDataCenter* catalogue = Catalogue();
  if (!catalogue) return false;
  return DataHandler::SaveInstanceDataToFile(catalogue->currentMapEventsRecord().get(),
                                             CommonData::currentMapEventsRecordFilePath());
}

bool PersistDataManager::ResetCurrentMapEventRecord() {
  std::string file = CommonData::currentMapEventsRecordFilePath();
  DataHandler::DeleteFile(file);
  // The type is spelled out because a bare nullptr gives the template nothing to deduce it from.
  return DataHandler::SaveInstanceDataToFile<CurrentMapEventsRecord>(nullptr, file);
}

bool PersistDataManager::SaveCurrentMapMiniMapRecord() {
  GameDataCenter* catalogue = Catalogue();
  if (!catalogue) return false;
  return DataHandler::SaveInstanceDataToFile(catalogue->currentMapMiniMapRecord().get(), CommonData::miniMapRecordFilePath());
}

// Also drops the catalogue's cached record, which ResetMiniMapEventsRecord leaves in place.
// Without a catalogue the file is still reset.
bool PersistDataManager::ResetCurrentMapMiniMapRecordAndSave() {
  if (GameDataCenter* catalogue = Catalogue()) catalogue->SetCurrentMapMiniMapRecord(nullptr);
  return DataHandler::SaveInstanceDataToFile<MiniMapRecord>(nullptr, CommonData::miniMapRecordFilePath());
}

bool PersistDataManager::ResetMiniMapEventsRecord() {
  std::string file = CommonData::miniMapRecordFilePath();
  DataHandler::DeleteFile(file);
  return DataHandler::SaveInstanceDataToFile<MiniMapRecord>(nullptr, file);
}

// Unlike most saves here, a missing catalogue or list does not end the call: an empty list is
// written and replaces the saved words.
bool PersistDataManager::SaveCurrentMapWordsRecords() {
  GameDataCenter* catalogue = Catalogue();
  std::vector<VyrWord>* words = catalogue ? catalogue->currentMapWordRecords() : nullptr;
  return DataHandler::SaveInstanceListToFile(words ? *words : std::vector<VyrWord>{}, CommonData::currentMapWordsRecordsFilePath());
}

bool PersistDataManager::ClearCurrentMapWordsRecordAndSave() {
  GameDataCenter* catalogue = Catalogue();
  // The list is emptied in place, so a later SaveCurrentMapWordsRecords does not write the old
  // words back.
  if (std::vector<VyrWord>* words = catalogue ? catalogue->currentMapWordRecords() : nullptr) words->clear();
  return DataHandler::SaveInstanceListToFile(std::vector<VyrWord>{}, CommonData::currentMapWordsRecordsFilePath());
}

bool PersistDataManager::SaveChatRecords() {
  GameDataCenter* catalogue = Catalogue();
  if (!catalogue) return false;
  return DataHandler::SaveInstanceListToFile(catalogue->chatRecords(), CommonData::chatRecordsFilePath());
}

bool PersistDataManager::ResetChatRecords() {
  return DataHandler::SaveInstanceListToFile(std::vector<VyrNPCChatRecord>{}, CommonData::chatRecordsFilePath());
}

bool PersistDataManager::SavePlayRecords(const std::vector<PlayRecord>& playRecords) {
  return DataHandler::SaveInstanceListToFile(playRecords, CommonData::playRecordsFilePath());
}

bool PersistDataManager::SaveBuyRecord() { return BuyRecord::SaveBuyRecord(); }

void PersistDataManager::ResetDataWhenPlayerDie() {
  Player* player = Player::mainPlayer();
  if (!player) return;
  std::shared_ptr<PlayerData> data = LoadPlayerData();
  // The reload has to come before the losses: it replaces the player's state with the saved one,
  // so the losses are taken from the saved values and not undone by it.
  player->SetUpPlayerWithPlayerData(data.get());
  player->LoseEquipmentsAndExperienceAndGoldWhenDie();
  player->ResetBattleAgentProperties(false);
  // Saved at once, so that the next load already contains the losses.
  SaveCompletePlayerData();
  SaveMapEventsRecord();
}

void PersistDataManager::ResetPlayerDataToOriginal() {
  Player* player = Player::mainPlayer();
  if (!player) return;
  std::shared_ptr<PlayerData> data = LoadTemplate();
  PlayerData& d = *data;

  ModelDataSource& source = ModelDataSource::Current();
  // Counted from the word data, not taken from the template, because the words learned so far
  // outlive the run.
  d.totalLearnedWordCount = source.learnedWordCount();
  d.totalUngraspWordCount = source.ungraspedWordCount();

  // The template is about to be loaded over the player, so the streaks, titles and first-start
  // flags that must survive are copied into it first.
  d.simpleWordContinuousRightRecord = player->simpleWordContinuousRightRecord;
  d.maxSimpleWordContinuousRightRecord = player->maxSimpleWordContinuousRightRecord;
  d.titleQualificationsOfSimple = player->titleQualificationsOfSimple;
  d.mediumWordContinuousRightRecord = player->mediumWordContinuousRightRecord;
  d.maxMediumWordContinuousRightRecord = player->maxMediumWordContinuousRightRecord;
  d.titleQualificationsOfMedium = player->titleQualificationsOfMedium;
  d.masterWordContinuousRightRecord = player->masterWordContinuousRightRecord;
  d.maxMasterWordContinuousRightRecord = player->maxMasterWordContinuousRightRecord;
  d.titleQualificationsOfMaster = player->titleQualificationsOfMaster;
  d.isNewPlayer = player->isNewPlayer;
  d.needChooseDifficulty = player->needChooseDifficulty;

  // Run progress is cleared explicitly, so a new run starts empty whatever the template holds.
  d.mapIndexRecord.clear();
  d.totaldefeatMonsterCount = 0;
  d.learnedWordsCountInCurrentExplore = 0;
  d.correctWordsCountInCurrentExplore = 0;
  d.currentExploreStartDateString = ShortDate::TodayString();
  d.spellRecord.clear();

  // The old run's stealth ends with it; the exploration driver's player controller is
  // the player's own.
  if (auto* controller = dynamic_cast<BattlePlayerController*>(player->battleAgentCtr())) controller->SetFadeStepsLeft(0);

  // Changes to the record must be made above this call; the final save reads the player, not the
  // record.
  player->SetUpPlayerWithPlayerData(&d, CommonData::oriPlayerDataFilePath());
  player->InitializeMapIndex();

  ResetChatRecords();
  ResetMapEventsRecord();
  ResetMiniMapEventsRecord();
  ResetCurrentMapEventRecord();
  // Comes last so that the file includes the map index set up above.
  SaveCompletePlayerData();
}

// Original, maximum and current values are set together, so a new player starts full, for example
// at 800 of 800 health. Fields not named here keep the defaults of PlayerData.
PlayerData PersistDataManager::NewGameBaseRecord() {
  PlayerData d;
  d.agentLevel = 1;
  // The new-game base the shipped template also holds.
  d.originalMaxHealth = d.maxHealth = d.health = 800;
  d.originalMaxMana = d.maxMana = d.mana = 100;
  d.originalAttack = d.attack = 5;
  d.originalMagicAttack = d.magicAttack = 5;
  d.originalArmor = d.armor = 5;
  d.originalMagicResist = d.magicResist = 5;
  d.originalMoveSpeed = d.moveSpeed = 20;
  d.originalPhysicalHurtScaler = d.physicalHurtScaler = 1;
  d.originalMagicalHurtScaler = d.magicalHurtScaler = 1;
  d.originalCritHurtScaler = d.critHurtScaler = 1.5f;
  d.isNewPlayer = true;
  d.needChooseDifficulty = true;
  d.currentExploreStartDateString = ShortDate::TodayString();
  return d;
}

}  // namespace Quillmere
