/*
 * Holds the loaded game data and the records of the current run in members that double as their
 * own loaded flags: an empty list or null pointer means the next access reads the file through
 * DataHandler. Later accesses return the same object, so changes made through a returned reference
 * are seen by the other callers. Lists of game data use LoadListOnce, while most saved records
 * also pass through KeepAside when their file can't be used. ReleaseDataWithName empties a member
 * again and unloads the bundle, holder or canvas that belongs to it. References and pointers into
 * a list end with that release.
 */
#include "foundation/GameDataCenter.h"

#include "engine/core/Random.h"
#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "foundation/GameManager.h"
#include "foundation/MyResourceManager.h"
#include "foundation/TransformManager.h"
#include "foundation/UIManager.h"
#include "battle/Skill.h"

namespace Quillmere {

namespace {

// Without a resource manager there is nothing to unload from, so a release that comes before its
// creation or after its end is a no-op.
void UnloadBundle(const std::string& bundleName) {
  if (MyResourceManager* resources = MyResourceManager::Instance()) resources->UnloadAssetBundle(bundleName, true);
}

void RemoveCanvas(const std::string& canvasName) {
  // The game manager and its UI manager are checked separately, since either may be absent when
  // data is released; the canvas cache is then left as it is.
  GameManager* gm = GameManager::Instance();
  if (Quillmere::UIManager* ui = gm ? gm->UIManager.Get() : nullptr) ui->RemoveCanvasCache(canvasName);
}

void DestroyHolder(const std::string& name) { TransformManager::DestroyTransfromWithName(name); }

// Appends every record of a list file to an empty list; a list that has elements is kept.
template <class T>
std::vector<T>& LoadListOnce(std::vector<T>& list, const std::string& file) {
  // Returning early matters because the records are appended: a second read into a filled list
  // would double every entry.
  if (!list.empty()) return list;
  if (std::optional<std::vector<T>> read = DataHandler::LoadDataToModelsWithPath<T>(file))
    list.insert(list.end(), read->begin(), read->end());
  return list;
}

// The same for a save: a file that exists but gives no list is kept aside first, since
// the next save replaces it.
template <class T>
std::vector<T>& LoadSavedListOnce(std::vector<T>& list, const std::string& file,
                                  size_t most = std::numeric_limits<size_t>::max()) {
  // A filled list may hold records not yet saved, so the file must not be read over it.
  if (!list.empty()) return list;
  // A file with {"Items":[]} is a successful read and is not kept aside. A missing file does reach
  // KeepAside, which finds nothing to copy and returns.
  if (std::optional<std::vector<T>> read = DataHandler::LoadDataToModelsWithPath<T>(file, most))
    list = std::move(*read);
  else
    DataHandler::KeepAside(file);
  return list;
}

}  // namespace

// The dereference relies on LoadGameSettings, which leaves a record behind on every path. This
// holds after SetGameSettings with null and after a release too, as both just lead to a new load.
GameSettings& GameDataCenter::gameSettings() {
  LoadGameSettings();
  return *mGameSettings;
}

void GameDataCenter::LoadGameSettings() {
  if (mGameSettings) return;
  mGameSettings = DataHandler::LoadDataToSingleModelWithPath<GameSettings>(CommonData::gameSettingsDataFilePath());
  if (!mGameSettings) {
    // The copy is made before the defaults take over, because the next save of the settings would
    // overwrite the file and whatever could still be recovered from it.
    DataHandler::KeepAside(CommonData::gameSettingsDataFilePath());
    mGameSettings = std::make_shared<GameSettings>();
  }
}

std::vector<VyrGameLevelData>& GameDataCenter::gameLevelDatas() {
  // The emptiness test belongs here and not in LoadGameLevelDatas, which therefore works as a
  // forced reload when called directly.
  if (mGameLevelDatas.empty()) LoadGameLevelDatas();
  return mGameLevelDatas;
}

void GameDataCenter::LoadGameLevelDatas() {
  std::optional<std::vector<VyrGameLevelData>> read =
      DataHandler::LoadDataToModelsWithPath<VyrGameLevelData>(CommonData::gameLevelDataFilePath());
  // Replacing the list invalidates references and pointers to the level records handed out
  // earlier.
  if (read) mGameLevelDatas = std::move(*read);
}

std::vector<EquipmentModel>& GameDataCenter::allEquipmentModels() { return LoadListOnce(mAllEquipmentModels, CommonData::equipmentDataFilePath()); }
// Loading ahead of time is just an access whose result is dropped, so it costs nothing once the
// list is filled. The other Load functions that only call their accessor work the same way.
void GameDataCenter::LoadEquipmentModels() { allEquipmentModels(); }

std::vector<ConsumablesModel>& GameDataCenter::allConsumablesModels() { return LoadListOnce(mAllConsumablesModels, CommonData::consumablesDataFilePath()); }
void GameDataCenter::LoadConsumablesModels() { allConsumablesModels(); }

std::vector<PropertyGemstoneModel>& GameDataCenter::allPropertyGemstoneModels() {
  return LoadListOnce(mAllPropertyGemstoneModels, CommonData::propertyGemstoneDataFilePath());
}
void GameDataCenter::LoadPropertyGemstoneModels() { allPropertyGemstoneModels(); }

std::vector<SkillScrollModel>& GameDataCenter::allSkillScrollModels() { return LoadListOnce(mAllSkillScrollModels, CommonData::skillScrollDataFilePath()); }
void GameDataCenter::LoadAllSkillScrollModels() { allSkillScrollModels(); }

std::vector<SpecialItemModel>& GameDataCenter::allSpecialItemModels() { return LoadListOnce(mAllSpecialItemModels, CommonData::specialItemDataFilePath()); }
void GameDataCenter::LoadAllSpecialItemModels() { allSpecialItemModels(); }

std::vector<SpellItemModel>& GameDataCenter::allSpellItemModels() { return LoadListOnce(mAllSpellItemModels, CommonData::spellItemDataFilePath()); }
void GameDataCenter::LoadAllSpellItemModels() { allSpellItemModels(); }

std::vector<VyrSentenceAndPoem>& GameDataCenter::allProverbs() { return LoadListOnce(mAllProverbs, CommonData::proverbsDataFilePath()); }
void GameDataCenter::LoadAllProverbs() { allProverbs(); }

std::vector<Puzzle>& GameDataCenter::allPuzzles() { return LoadListOnce(mAllPuzzles, CommonData::puzzlesDataFilePath()); }
void GameDataCenter::LoadAllPuzzles() { allPuzzles(); }

std::vector<DiaryModel>& GameDataCenter::diaryModels() { return LoadListOnce(mAllDiaryModels, CommonData::diaryDataFilePath()); }
void GameDataCenter::LoadDiaryModels() { diaryModels(); }

std::vector<PlayRecord>& GameDataCenter::allPlayRecords() {
  // The limit itself is still accepted: 100000 records load, while 100001 give no list, and the
  // file is then kept aside before a later save can replace it.
  return LoadSavedListOnce(mAllPlayRecords, CommonData::playRecordsFilePath(), kMostPlayRecords);
}
void GameDataCenter::LoadPlayRecords() { allPlayRecords(); }

std::vector<MonsterData>& GameDataCenter::monsterDatas() { return LoadListOnce(mAllMonstersData, CommonData::monstersDataFilePath()); }
void GameDataCenter::LoadMonstersData() { monsterDatas(); }

std::vector<VyrNPCChatRecord>& GameDataCenter::chatRecords() {
  LoadChatRecords();
  return mChatRecords;
}

void GameDataCenter::LoadChatRecords() {
  // Testing for the file first means a game without chats yet skips both the read attempt and the
  // message that LoadDataString logs for a missing file.
  if (!mChatRecords.empty() || !DataHandler::FileExist(CommonData::chatRecordsFilePath())) return;
  LoadSavedListOnce(mChatRecords, CommonData::chatRecordsFilePath());
}

std::vector<MapEventsRecord>& GameDataCenter::mapEventsRecords() {
  LoadMapEventsRecords();
  return mMapEventsRecords;
}

void GameDataCenter::LoadMapEventsRecords() {
  if (!mMapEventsRecords.empty()) return;
  std::string file = CommonData::mapEventsRecordFilePath();
  // This first read only tells a valid but empty list from a missing or damaged file; its records
  // are not used.
  std::optional<std::vector<MapEventsRecord>> read = DataHandler::LoadDataToModelsWithPath<MapEventsRecord>(file);
  // Only the empty list asks for a reset. A null result goes straight to LoadList. The reset has
  // to come before LoadList, which takes its records from the same path.
  if (read && read->empty()) {
    if (GameManager* gm = GameManager::Instance()) gm->persistDataManager->ResetMapEventsRecord();
  }
  // The list loader repairs what it reads into one record per map index, so a missing or
  // damaged file still gives a full list to play on.
  mMapEventsRecords = MapEventsRecord::LoadList(file);
}

// The result can be null, so callers must check it. The pointer is shared: a caller that holds it
// keeps the record alive after a release or a Set call, but from then on it may differ from the
// one the cache hands out.
std::shared_ptr<CurrentMapEventsRecord> GameDataCenter::currentMapEventsRecord() {
  if (!mCurrentMapEventsRecord) {
    mCurrentMapEventsRecord = CurrentMapEventsRecord::Load(CommonData::currentMapEventsRecordFilePath());
    // Does nothing when there is simply no file yet; a file with content that gives no record is
    // copied before a new record is saved in its place.
    if (!mCurrentMapEventsRecord) DataHandler::KeepAside(CommonData::currentMapEventsRecordFilePath());
  }
  return mCurrentMapEventsRecord;
}

std::shared_ptr<MiniMapRecord> GameDataCenter::currentMapMiniMapRecord() {
  if (!mCurrentMapMiniMapRecord) {
    mCurrentMapMiniMapRecord = MiniMapRecord::Load(CommonData::miniMapRecordFilePath());
    // Follows the same rule as currentMapEventsRecord: the unusable file is copied first, and the
    // caller gets null.
    if (!mCurrentMapMiniMapRecord) DataHandler::KeepAside(CommonData::miniMapRecordFilePath());
  }
  return mCurrentMapMiniMapRecord;
}

std::vector<VyrWord>* GameDataCenter::currentMapWordRecords() {
  if (!mCurrentMapWordRecords.empty()) return &mCurrentMapWordRecords;
  std::optional<std::vector<VyrWord>> read =
      DataHandler::LoadDataToModelsWithPath<VyrWord>(CommonData::currentMapWordsRecordsFilePath());
  // Null means that the file gave no list, while a file with an empty list returns a pointer to
  // the empty vector. A caller that wants to add words has to tell the two apart.
  if (!read) return nullptr;
  mCurrentMapWordRecords.insert(mCurrentMapWordRecords.end(), read->begin(), read->end());
  return &mCurrentMapWordRecords;
}

std::shared_ptr<VyrMapData> GameDataCenter::LoadMapDataOfLevel(int level) { return VyrMapData::LoadMapDataOfLevel(level); }

// The id goes into the file name as a plain decimal number: 12 reads NPC_12.json in the NPC
// folder. Each call reads the file again and returns a record of its own, so changes to one are
// not seen through another.
std::shared_ptr<VyrNPC> GameDataCenter::LoadNpc(int npcId) {
  return DataHandler::LoadDataToSingleModelWithPath<VyrNPC>(CommonData::npcsDataDirPath() + "/NPC_" + std::to_string(npcId) + ".json");
}

// Walks the list in file order, so the first of several puzzles with the same id wins. The pointer
// leads into the cached list and must not be kept beyond a release of the Puzzle type.
const Puzzle* GameDataCenter::GetPuzzle(int puzzleId) {
  for (const Puzzle& p : allPuzzles())
    if (p.puzzleId == puzzleId) return &p;
  return nullptr;
}

// Several entries may name the same level; the first in the file is returned. As with GetPuzzle,
// the pointer lasts only as long as the cached list.
const DiaryModel* GameDataCenter::GetDiaryInLevel(int level) {
  for (const DiaryModel& d : diaryModels())
    if (d.triggeredLevel == level) return &d;
  return nullptr;
}

std::optional<VyrSentenceAndPoem> GameDataCenter::GetARandomProverb() {
  std::vector<VyrSentenceAndPoem>& proverbs = allProverbs();
  // Leaves before the draw, since an empty list has no valid range to draw from.
  if (proverbs.empty()) return std::nullopt;
  int index = engine::Random::Range(0, static_cast<int>(proverbs.size()));
  // Valid positions run from 0 to size - 1, so with 4 proverbs a drawn 4 gives none instead of
  // reading past the end. The result is a copy and survives a release of the list.
  if (index < 0 || index >= static_cast<int>(proverbs.size())) return std::nullopt;
  return proverbs[index];
}

std::string GameDataCenter::GetMapTilesetSpriteBundleName(const std::string& tilesetImageName) {
  // The position in this table is the mapping: "Dungeon_3" matches at i = 2 and returns the third
  // name. A further tile set needs an entry here, a higher loop bound and a place in the
  // MapTileAtlas release below.
  const std::string* bundles[] = {&CommonData::mapTileset_1_BundleName, &CommonData::mapTileset_2_BundleName,
                                  &CommonData::mapTileset_3_BundleName, &CommonData::mapTileset_4_BundleName,
                                  &CommonData::mapTileset_5_BundleName};
  for (int i = 0; i < 5; ++i)
    if (tilesetImageName == "Dungeon_" + std::to_string(i + 1)) return *bundles[i];
  // An unknown image name gives an empty bundle name, which callers have to test for.
  return "";
}

// Swaps neighbours that are out of order until the largest id of each pass has moved to the end:
// 3,1,2 becomes 1,3,2 and then 1,2,3. A null entry is never swapped, so it keeps its place and
// skills do not move across it.
void GameDataCenter::SortSkillsById(std::vector<Skill*>& skills) {
  // Written as pass + 1 < size because size - 1 would wrap around to a huge number for an empty
  // list.
  for (size_t pass = 0; pass + 1 < skills.size(); ++pass)
    for (size_t i = 0; i + 1 < skills.size() - pass; ++i)
      if (skills[i] && skills[i + 1] && skills[i + 1]->skillId < skills[i]->skillId) std::swap(skills[i], skills[i + 1]);
}

void GameDataCenter::ReleaseDataWithDataTypes(const std::vector<GameDataType>& dataTypes) {
  for (GameDataType type : dataTypes) ReleaseDataWithName(type);
}

// Releasing saves nothing: changes made to a cached record since its last save are lost with it,
// so they have to be written first. Releasing a list that is already empty is harmless.
void GameDataCenter::ReleaseDataWithName(GameDataType type) {
  using T = GameDataType;
  switch (type) {
    // Drops only the cache's share of the settings. A reference obtained from gameSettings()
    // dangles afterwards unless someone else still owns the record.
    case T::GameSettings: mGameSettings.reset(); break;
    case T::GameLevelDatas: mGameLevelDatas.clear(); break;
    case T::EquipmentModels: mAllEquipmentModels.clear(); break;
    case T::ConsumablesModels: mAllConsumablesModels.clear(); break;
    // The type says skill gemstones, but the list behind it is that of the property gemstones; the
    // same goes for SkillGemstoneSprites.
    case T::SkillGemstoneModels: mAllPropertyGemstoneModels.clear(); break;
    case T::SpecialItemModels: mAllSpecialItemModels.clear(); break;
    case T::SkillScrollModels: mAllSkillScrollModels.clear(); break;
    case T::SpellItemModels: mAllSpellItemModels.clear(); break;
    case T::MonstersData: mAllMonstersData.clear(); break;
    case T::Proverbs: mAllProverbs.clear(); break;
    case T::ChatRecord: mChatRecords.clear(); break;
    case T::Diary: mAllDiaryModels.clear(); break;
    case T::Puzzle: mAllPuzzles.clear(); break;
    case T::PlayRecord: mAllPlayRecords.clear(); break;
    case T::CurrentMapMiniMapRecord: mCurrentMapMiniMapRecord.reset(); break;
    case T::MapEventsRecords: mMapEventsRecords.clear(); break;
    case T::CurrentMapEventsRecord: mCurrentMapEventsRecord.reset(); break;
    case T::CurrentMapWordsRecord: mCurrentMapWordRecords.clear(); break;
    // For the sprite types the cached list goes first, so the cache holds no more sprites of the
    // bundle when it is unloaded.
    case T::EquipmentSprites:
      mAllEquipmentSprites.clear();
      UnloadBundle(CommonData::allEquipmentSpritesBundleName); break;
    case T::ConsumablesSprites:
      mAllConsumablesSprites.clear();
      UnloadBundle(CommonData::allConsumablesSpritesBundleName); break;
    case T::SkillGemstoneSprites:
      mAllPropertyGemstoneSprites.clear();
      UnloadBundle(CommonData::allPropertyGemstoneSpritesBundleName); break;
    case T::SpecialItemSprites:
      mAllSpecialItemSprites.clear();
      UnloadBundle(CommonData::allSpecialItemSpritesBundleName); break;
    case T::SkillScrollSprites:
      mAllSkillScrollSprites.clear();
      UnloadBundle(CommonData::allSkillScrollSpritesBundleName); break;
    case T::MapSprites:
      mAllMapSprites.clear();
      UnloadBundle(CommonData::allMapSpritesBundleName); break;
    case T::MiniMapSprites:
      mAllMinimapSprites.clear();
      UnloadBundle(CommonData::allMinimapSpritesBundleName); break;
    case T::CharacterSprites:
      mAllCharacterSprites.clear();
      UnloadBundle(CommonData::allCharacterSpritesBundleName); break;
    case T::SkillSprites:
      mAllSkillSprites.clear();
      UnloadBundle(CommonData::allSkillSpritesBundleName); break;
    // Tile sprites have no list in this class, so only the bundles are released, all five,
    // whichever of them is in use.
    case T::MapTileAtlas:
      for (const std::string* bundle : {&CommonData::mapTileset_1_BundleName, &CommonData::mapTileset_2_BundleName,
                                        &CommonData::mapTileset_3_BundleName, &CommonData::mapTileset_4_BundleName,
                                        &CommonData::mapTileset_5_BundleName})
        UnloadBundle(*bundle);
      break;
    // Goes from user to source: first the handles, then the holder object with the skill templates
    // under it, and last the bundle they were made from.
    case T::Skills:
      mAllSkills.clear();
      DestroyHolder("AllSkills");
      UnloadBundle(CommonData::allSkillsBundleName);
      break;
    // Monsters, their pictures and the NPCs are handed out as fresh copies and not cached, which
    // leaves only the bundle to unload.
    case T::Monsters: UnloadBundle(CommonData::allMonstersBundleName); break;
    case T::MonstersUI: UnloadBundle(CommonData::allMonstersUIBundleName); break;
    case T::NPCs: UnloadBundle(CommonData::allMapNpcBundleName); break;
    // The same order as for the skills, with the holder of the effect templates.
    case T::Effects:
      mAllEffects.clear();
      DestroyHolder("AllEffects");
      UnloadBundle(CommonData::allEffectsBundleName);
      break;
    // The canvas leaves the UI cache before the scene bundle is unloaded.
    case T::ExploreScene:
      RemoveCanvas("ExploreCanvas");
      UnloadBundle(CommonData::exploreSceneBundleName);
      break;
    // From here on the types stand for a cached canvas alone. The string must equal the name under
    // which the canvas is cached, and no bundle is unloaded with it.
    case T::BagCanvas: RemoveCanvas("BagCanvas"); break;
    case T::NPCCanvas: RemoveCanvas("NPCCanvas"); break;
    case T::ShareCanvas: RemoveCanvas("ShareCanvas"); break;
    case T::SettingCanvas: RemoveCanvas("SettingCanvas"); break;
    case T::RecordCanvas: RemoveCanvas("RecordCanvas"); break;
    case T::HomeCanvas: RemoveCanvas("HomeCanvas"); break;
    case T::LoadingCanvas: RemoveCanvas("LoadingCanvas"); break;
    case T::GuideCanvas: RemoveCanvas("GuideCanvas"); break;
    case T::PlayRecordCanvas: RemoveCanvas("PlayRecordCanvas"); break;
    case T::UpdateDataCanvas: RemoveCanvas("UpdateDataCanvas"); break;
    // A new GameDataType value without a case of its own ends up here and releases nothing, with
    // no message.
    default: break;
  }
}

}  // namespace Quillmere
