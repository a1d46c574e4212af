#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Quillmere {

struct PlayerData;
struct PlayRecord;

// Every save and reset of a save file, so the rest of the game never names a file.
// Created by GameManager::Instance and reached through it. The saves write what the
// catalogue and the player hold; the resets write files and leave the catalogue's
// cached copies alone. Every save returns whether the file was written.
class PersistDataManager {
 public:
  // Set by start-up after old saves were written back over a fresh copy; read and
  // cleared by the exploration interface.
  bool versionUpdateWhenLoad = false;

  bool SaveCompletePlayerData();
  // The player file; when it is missing or cannot be read (an unreadable one is kept
  // aside as "PlayerData.json.bad-<unix seconds>"), the new-game template, then the
  // shipped template, then a new-game base record. Never null.
  std::shared_ptr<PlayerData> LoadPlayerData();
  // Change only the saved player file; the player object is not touched.
  bool AddOneSkillPointToPlayerDataFile();
  bool UpdateBuyGoldToPlayerDataFile();

  bool SaveGameSettings();
  bool SaveMapEventsRecord();
  // Writes 51 fresh records, map index 0 to 50.
  bool ResetMapEventsRecord();
  bool SaveCurrentMapEventsRecords();
  bool ResetCurrentMapEventRecord();
  bool SaveCurrentMapMiniMapRecord();
  bool ResetCurrentMapMiniMapRecordAndSave();
  bool ResetMiniMapEventsRecord();
  bool SaveCurrentMapWordsRecords();
  bool ClearCurrentMapWordsRecordAndSave();
  bool SaveChatRecords();
  bool ResetChatRecords();
  bool SavePlayRecords(const std::vector<PlayRecord>& playRecords);
  bool SaveBuyRecord();

  // Back to the last save with the death losses, then saved.
  void ResetDataWhenPlayerDie();
  // A new run from the new-game template; the learning results stay.
  void ResetPlayerDataToOriginal();

  // The record a new game starts from when no template can be read.
  static PlayerData NewGameBaseRecord();

 private:
  std::shared_ptr<PlayerData> LoadTemplate();
};

}  // namespace Quillmere
