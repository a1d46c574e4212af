#pragma once
#include <memory>

#include "foundation/GameSettings.h"

namespace Quillmere {

// The one cache of the game's read-only data and of the current run's records: each
// kind is loaded on first use and kept until released by its data type. Created with
// the service root and reached through GameManager::Instance()->gameDataCenter.
class GameDataCenter {
 public:
  enum class GameDataType {
    GameSettings, GameLevelDatas, EquipmentModels, ConsumablesModels, SkillGemstoneModels, SpecialItemModels,
    SkillScrollModels, SpellItemModels, EquipmentSprites, ConsumablesSprites, SkillGemstoneSprites,
    SpecialItemSprites, SkillScrollSprites, MapSprites, MiniMapSprites, MapTileAtlas, CharacterSprites, Skills,
    SkillSprites, Monsters, MonstersUI, MonstersData, NPCs, Effects, Proverbs, ChatRecord, Diary, Puzzle,
    PlayRecord, CurrentMapMiniMapRecord, MapEventsRecords, CurrentMapEventsRecord, CurrentMapWordsRecord,
    ExploreScene, BagCanvas, NPCCanvas, ShareCanvas, SettingCanvas, RecordCanvas, HomeCanvas, LoadingCanvas,
    GuideCanvas, PlayRecordCanvas, UpdateDataCanvas,
  };

  // The settings record: read from its file on first use, or a new record with the
  // defaults when the file yields nothing (not saved).
  GameSettings& gameSettings();
  void SetGameSettings(std::shared_ptr<GameSettings> settings) { mGameSettings = std::move(settings); }
  void LoadGameSettings();

 private:
  std::shared_ptr<GameSettings> mGameSettings;
};

}  // namespace Quillmere
