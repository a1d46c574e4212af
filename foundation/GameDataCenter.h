#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "explore/EffectAnim.h"
#include "foundation/GameSettings.h"
#include "foundation/VyrWord.h"
#include "model/ConsumablesModel.h"
#include "model/CurrentMapEventsRecord.h"
#include "model/DiaryModel.h"
#include "model/EquipmentModel.h"
#include "model/MapEventsRecord.h"
#include "model/MiniMapRecord.h"
#include "model/MonsterData.h"
#include "model/PlayRecord.h"
#include "model/PropertyGemstoneModel.h"
#include "model/Puzzle.h"
#include "model/SkillScrollModel.h"
#include "model/SpecialItemModel.h"
#include "model/SpellItemModel.h"
#include "model/VyrGameLevelData.h"
#include "model/VyrMapData.h"
#include "model/VyrNPC.h"
#include "model/VyrNPCChatRecord.h"
#include "model/VyrSentenceAndPoem.h"

namespace Quillmere {

class Item;
class Skill;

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

  // Cached lists from files: read when empty; a file that yields nothing (or an empty
  // list) leaves the list empty and is read again at the next access.
  std::vector<VyrGameLevelData>& gameLevelDatas();
  // Reads the file on every call; a readable file replaces the list, an unreadable one keeps it.
  void LoadGameLevelDatas();
  std::vector<EquipmentModel>& allEquipmentModels();
  void LoadEquipmentModels();
  std::vector<ConsumablesModel>& allConsumablesModels();
  void LoadConsumablesModels();
  std::vector<PropertyGemstoneModel>& allPropertyGemstoneModels();
  void LoadPropertyGemstoneModels();
  std::vector<SkillScrollModel>& allSkillScrollModels();
  void LoadAllSkillScrollModels();
  std::vector<SpecialItemModel>& allSpecialItemModels();
  void LoadAllSpecialItemModels();
  std::vector<SpellItemModel>& allSpellItemModels();
  void LoadAllSpellItemModels();
  std::vector<VyrSentenceAndPoem>& allProverbs();
  void LoadAllProverbs();
  std::vector<Puzzle>& allPuzzles();
  void LoadAllPuzzles();
  std::vector<DiaryModel>& diaryModels();
  void LoadDiaryModels();
  // Play records only grow, one per finished game; a file of more than kMostPlayRecords
  // is no list the game can have written and is read as unreadable.
  static constexpr size_t kMostPlayRecords = 100000;
  std::vector<PlayRecord>& allPlayRecords();
  void LoadPlayRecords();
  std::vector<MonsterData>& monsterDatas();
  void LoadMonstersData();
  // Read only when the chat-record file exists.
  std::vector<VyrNPCChatRecord>& chatRecords();
  void LoadChatRecords();
  // One record per map index; a file holding an empty list is first reset to fresh records.
  std::vector<MapEventsRecord>& mapEventsRecords();
  void LoadMapEventsRecords();

  // Cached single records: read when none is cached (possibly none again).
  std::shared_ptr<CurrentMapEventsRecord> currentMapEventsRecord();
  void SetCurrentMapEventsRecord(std::shared_ptr<CurrentMapEventsRecord> record) {
    mCurrentMapEventsRecord = std::move(record);
  }
  std::shared_ptr<MiniMapRecord> currentMapMiniMapRecord();
  void SetCurrentMapMiniMapRecord(std::shared_ptr<MiniMapRecord> record) { mCurrentMapMiniMapRecord = std::move(record); }
  // The words met on the current floor; null when the file yields nothing.
  std::vector<VyrWord>* currentMapWordRecords();

  // Files read on demand, not cached.
  std::shared_ptr<VyrMapData> LoadMapDataOfLevel(int level);
  std::shared_ptr<VyrNPC> LoadNpc(int npcId);

  // Lookups: null (or none) when nothing matches.
  const Puzzle* GetPuzzle(int puzzleId);
  const DiaryModel* GetDiaryInLevel(int level);
  std::optional<VyrSentenceAndPoem> GetARandomProverb();
  static std::string GetMapTilesetSpriteBundleName(const std::string& tilesetImageName);

  // Ascending skillId; equal ids keep their order.
  static void SortSkillsById(std::vector<Skill*>& skills);

  // Sprites of the icon, map, letter and skill packages, loaded whole when empty.
  using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
  const Sprites& allEquipmentSprites();
  void LoadAllEquipmentSprites();
  const Sprites& allConsumablesSprites();
  void LoadAllConsumablesSprites();
  const Sprites& allPropertyGemstoneSprites();
  void LoadAllPropertyGemstoneSprites();
  const Sprites& allSkillScrollSprites();
  void LoadAllSkillScrollSprites();
  const Sprites& allSpecialItemSprites();
  void LoadAllSpecialItemSprites();
  const Sprites& allMapSprites();
  const Sprites& allMiniMapSprites();
  const Sprites& allCharacterSprites();
  const Sprites& allSkillSprites();
  // The icon of an item's kind named like its spriteName; null for a spell item or no match.
  std::shared_ptr<engine::Sprite> GetGameItemSprite(const Item& item);
  // The first sprite of that name among the equipment, consumable and gemstone icons.
  std::shared_ptr<engine::Sprite> GetGameItemSprite(const std::string& spriteName);
  // Keeps only the named tile set's package loaded and returns all its sprites (not cached).
  Sprites GetMapTileSpritesFrom(const std::string& mapTileName);

  // Skill and effect templates, instantiated once under "AllSkills" / "AllEffects".
  std::vector<Skill*> allSkills();
  void LoadAllSkills();
  std::vector<EffectAnim*> allEffects();
  void LoadAllEffects();
  // A fresh copy of the named template of the monsters, monster-picture or character
  // package, named like it; null when the package has no such template.
  engine::GameObject* LoadMonster(const std::string& monsterName);
  engine::GameObject* LoadMonsterUI(const std::string& monsterUIName);
  engine::GameObject* LoadMapNpc(const std::string& npcName);
  // What the first frames of exploration need: equipment models and icons, skills, effects.
  void InitExplorePrepareGameData();

  void ReleaseDataWithDataTypes(const std::vector<GameDataType>& dataTypes);
  void ReleaseDataWithName(GameDataType type);

 private:
  std::shared_ptr<GameSettings> mGameSettings;
  std::vector<VyrGameLevelData> mGameLevelDatas;
  std::vector<EquipmentModel> mAllEquipmentModels;
  std::vector<ConsumablesModel> mAllConsumablesModels;
  std::vector<PropertyGemstoneModel> mAllPropertyGemstoneModels;
  std::vector<SkillScrollModel> mAllSkillScrollModels;
  std::vector<SpecialItemModel> mAllSpecialItemModels;
  std::vector<SpellItemModel> mAllSpellItemModels;
  std::vector<VyrSentenceAndPoem> mAllProverbs;
  std::vector<Puzzle> mAllPuzzles;
  std::vector<VyrNPCChatRecord> mChatRecords;
  std::vector<MapEventsRecord> mMapEventsRecords;
  std::vector<DiaryModel> mAllDiaryModels;
  std::vector<PlayRecord> mAllPlayRecords;
  std::shared_ptr<MiniMapRecord> mCurrentMapMiniMapRecord;
  std::vector<VyrWord> mCurrentMapWordRecords;
  std::vector<MonsterData> mAllMonstersData;
  std::shared_ptr<CurrentMapEventsRecord> mCurrentMapEventsRecord;
  Sprites mAllEquipmentSprites, mAllConsumablesSprites, mAllPropertyGemstoneSprites, mAllSkillScrollSprites,
      mAllSpecialItemSprites, mAllMapSprites, mAllMinimapSprites, mAllCharacterSprites, mAllSkillSprites;
  std::vector<engine::Handle<Skill>> mAllSkills;
  std::vector<engine::Handle<EffectAnim>> mAllEffects;
};

}  // namespace Quillmere
