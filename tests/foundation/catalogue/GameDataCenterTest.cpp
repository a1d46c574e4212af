/*
 * Checks how GameDataCenter reads its JSON lists and records on first access, keeps them, and
 * drops them on release. The tests write files into the data folder, read through the catalogue,
 * then change the files to see whether the cached or the new content comes back. The kinds differ
 * in what a missing, empty or unreadable file leads to, and each rule has its own case. The last
 * test reaches the same lists through ModelDataSource, the interface used by the model.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "battle/ActiveSkill.h"
#include "tests/foundation/catalogue/CatalogueFixture.h"

using namespace Quillmere;
using Type = GameDataCenter::GameDataType;

namespace {

class GameDataCenterTest : public testing_support::CatalogueTest {};

TEST_F(GameDataCenterTest, EmptyMapEventsListIsResetToFreshRecordsAndReadAgain) {
  WriteFile(Data("MapEventsRecord.json"), R"({"Items":[]})");
  std::vector<MapEventsRecord>& records = catalogue().mapEventsRecords();
  // The fresh records cover map indexes 0 to 50, each equal to its place in the list.
  ASSERT_EQ(records.size(), 51u);
  for (int i = 0; i < 51; ++i) EXPECT_EQ(records[i].mapIndex, i);
  // Read straight from the file, past the catalogue's cache, to prove that the reset was also
  // saved.
  auto onDisk = DataHandler::LoadDataToModelsWithPath<MapEventsRecord>(Data("MapEventsRecord.json"));
  ASSERT_TRUE(onDisk);
  EXPECT_EQ(onDisk->size(), 51u);
  EXPECT_EQ(onDisk->back().mapIndex, 50);
  EXPECT_TRUE(onDisk->back().triggeredEventPositions.empty());
}

TEST_F(GameDataCenterTest, LevelDataKeepsItsListOnAnUnreadableFileAndIsReplacedByAReadableOne) {
  WriteFile(Data("GameLevelDatas.json"), R"({"Items":[{"gameLevelIndex":0,"monsterIds":[1,2]},{"gameLevelIndex":1}]})");
  ASSERT_EQ(catalogue().gameLevelDatas().size(), 2u);
  // A draw removes ids from the cached entry; the next floor's read starts from the file again.
  catalogue().gameLevelDatas()[0].monsterIds.clear();

  // JSON that breaks off counts as unreadable, unlike the valid empty list further down.
  WriteFile(Data("GameLevelDatas.json"), "{\"Items\":[");
  catalogue().LoadGameLevelDatas();
  EXPECT_EQ(catalogue().gameLevelDatas().size(), 2u);
  // The ids cleared above are still missing, which shows that the list in memory was kept and not
  // rebuilt.
  EXPECT_TRUE(catalogue().gameLevelDatas()[0].monsterIds.empty());

  WriteFile(Data("GameLevelDatas.json"), R"({"Items":[{"gameLevelIndex":0,"monsterIds":[1,2]},{"gameLevelIndex":1}]})");
  catalogue().LoadGameLevelDatas();
  EXPECT_EQ(catalogue().gameLevelDatas()[0].monsterIds, (std::vector<int>{1, 2}));

  // A readable file replaces the list even when it holds nothing.
  WriteFile(Data("GameLevelDatas.json"), R"({"Items":[]})");
  catalogue().LoadGameLevelDatas();
  EXPECT_TRUE(catalogue().gameLevelDatas().empty());
}

TEST_F(GameDataCenterTest, ListThatYieldsNothingIsReadAgainAtTheNextAccess) {
  WriteFile(Data("PuzzleDatas.json"), R"({"Items":[]})");
  // An empty result does not count as loaded, so the file written next is picked up without a
  // release.
  EXPECT_TRUE(catalogue().allPuzzles().empty());
  EXPECT_EQ(catalogue().GetPuzzle(3), nullptr);
  WriteFile(Data("PuzzleDatas.json"), R"({"Items":[{"puzzleId":3,"question":"q"},{"puzzleId":3,"question":"later"}]})");
  ASSERT_NE(catalogue().GetPuzzle(3), nullptr);
  // Two puzzles share id 3, and the first in the file wins.
  EXPECT_EQ(catalogue().GetPuzzle(3)->question, "q");
  // Loaded lists are kept: a changed file is not read until the kind is released.
  WriteFile(Data("PuzzleDatas.json"), R"({"Items":[]})");
  EXPECT_EQ(catalogue().allPuzzles().size(), 2u);
}

TEST_F(GameDataCenterTest, ChatRecordsWithoutAFileAreEmptyAndNothingIsRead) {
  // Capture starts before the access, so any message naming the file would be seen.
  engine::Log::StartCapture();
  EXPECT_TRUE(catalogue().chatRecords().empty());
  EXPECT_FALSE(engine::Log::CapturedContains("ChatRecords.json"));
  engine::Log::StopCapture();
  // The earlier empty answer was not final: once the file exists, the next access reads it.
  WriteFile(Data("ChatRecords.json"), R"({"Items":[{"npcId":2,"npcDialogGroupID":5}]})");
  ASSERT_EQ(catalogue().chatRecords().size(), 1u);
  EXPECT_EQ(catalogue().chatRecords()[0].npcDialogGroupID, 5);
}

TEST_F(GameDataCenterTest, SingleRecordsAreNullUntilTheirFileYieldsOne) {
  EXPECT_EQ(catalogue().currentMapWordRecords(), nullptr);
  EXPECT_EQ(catalogue().currentMapEventsRecord(), nullptr);
  EXPECT_EQ(catalogue().currentMapMiniMapRecord(), nullptr);
  // The word record is a list under "Items", while the mini map record is a single object at the
  // top level.
  WriteFile(Data("CurrentMapWordsRecord.json"), R"({"Items":[{"wordId":7,"spell":"cat"}]})");
  WriteFile(Data("CurrentMapMiniMapRecord.json"), R"({"mapIndex":3,"mapWidth":1,"mapHeight":2,"recordArray":[0,1]})");
  ASSERT_NE(catalogue().currentMapWordRecords(), nullptr);
  // at() throws on an empty list, where [] would be undefined.
  EXPECT_EQ(catalogue().currentMapWordRecords()->at(0).spell, "cat");
  ASSERT_NE(catalogue().currentMapMiniMapRecord(), nullptr);
  EXPECT_EQ(catalogue().currentMapMiniMapRecord()->mapIndex, 3);
}

TEST_F(GameDataCenterTest, SettingsDefaultWithoutAFileAndAreNotWritten) {
  GameSettings& s = catalogue().gameSettings();
  EXPECT_TRUE(s.isAutoPronounce);
  EXPECT_FLOAT_EQ(s.systemVolume, 0.5f);
  EXPECT_EQ(s.wordType, WordType::Simple);
  EXPECT_FALSE(s.newPlayerGuideFinished);
  EXPECT_EQ(s.installDateString, "");
  // Handing out defaults must not create a settings file.
  EXPECT_FALSE(DataHandler::FileExist(Data("GameSettings.json")));
}

TEST_F(GameDataCenterTest, ReleasingDropsTheCacheAndTwiceOrUnloadedIsHarmless) {
  WriteFile(Data("DiaryData.json"), R"({"Items":[{"triggeredLevel":4,"diaryEN":"old"}]})");
  // This access loads the list, so the release below has something to drop.
  ASSERT_NE(catalogue().GetDiaryInLevel(4), nullptr);
  EXPECT_EQ(catalogue().GetDiaryInLevel(9), nullptr);
  WriteFile(Data("DiaryData.json"), R"({"Items":[{"triggeredLevel":4,"diaryEN":"new"}]})");
  // Diary is listed twice, and the cast value 99 matches no case the test expects to have an
  // effect; neither may disturb the release.
  catalogue().ReleaseDataWithDataTypes({Type::Diary, Type::Diary, Type::Skills, Type::ExploreScene, Type::GameSettings,
                                        Type::CurrentMapEventsRecord, static_cast<Type>(99)});
  // The new text shows that the file was read again after the release.
  EXPECT_EQ(catalogue().GetDiaryInLevel(4)->diaryEN, "new");
}

TEST_F(GameDataCenterTest, ProverbIsDrawnUniformlyAndNoneWithoutProverbs) {
  // No proverb file exists yet, so the result is empty.
  EXPECT_FALSE(catalogue().GetARandomProverb());
  WriteFile(Data("VyrSentenceAndPoemData.json"), R"({"Items":[{"sapID":1},{"sapID":2},{"sapID":3}]})");
  // Queues the next random number. It serves as an index from 0, so 2 picks the third of the three
  // proverbs, whose sapID is 3.
  random_->PushInt(2);
  auto proverb = catalogue().GetARandomProverb();
  ASSERT_TRUE(proverb);
  EXPECT_EQ(proverb->sapID, 3);
}

// The name lookup is a static function, so a plain TEST without scene or catalogue is enough.
TEST(GameDataCenterNames, TilesetNamesMapToTheirPackages) {
  // Matching is exact and case-sensitive, and numbers just outside 1 to 5 give an empty name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Dungeon_1", CommonData::mapTileset_1_BundleName}, {"Dungeon_5", CommonData::mapTileset_5_BundleName},
      {"", ""}, {"Dungeon_6", ""}, {"dungeon_1", ""}, {"Dungeon_0", ""}};
  for (const auto& [name, bundle] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(GameDataCenter::GetMapTilesetSpriteBundleName(name), bundle);
  }
}

TEST_F(GameDataCenterTest, SkillsSortByIdKeepingPackageOrderOfEqualIds) {
  std::vector<Skill*> skills;
  int ids[] = {3, 1, 2, 1};
  for (int i = 0; i < 4; ++i) {
    Skill* s = Make("skill" + std::to_string(i))->AddComponent<ActiveSkill>();
    s->skillId = ids[i];
    // The name records the position before sorting, which tells the two skills with id 1 apart.
    s->skillName = std::to_string(i);
    skills.push_back(s);
  }
  GameDataCenter::SortSkillsById(skills);
  std::vector<std::string> order;
  for (Skill* s : skills) order.push_back(std::to_string(s->skillId) + ":" + s->skillName);
  // Read as id:position. The skills at 1 and 3 share id 1 and stay in that order, which an
  // unstable sort would not guarantee.
  EXPECT_EQ(order, (std::vector<std::string>{"1:1", "1:3", "2:2", "3:0"}));
}

TEST_F(GameDataCenterTest, ModelReadsItemTablesAndPuzzleCountThroughTheCatalogue) {
  WriteFile(Data("GameItems/ConsumablesDatas.json"), R"({"Items":[{"itemId":300,"itemName":"药水","itemType":1}]})");
  WriteFile(Data("PuzzleDatas.json"), R"({"Items":[{"puzzleId":0},{"puzzleId":1}]})");
  ModelDataSource& source = ModelDataSource::Current();
  ASSERT_EQ(source.allConsumablesModels().size(), 1u);
  // Comparing addresses proves that both paths give the same list and not an equal copy.
  EXPECT_EQ(&source.allConsumablesModels(), &catalogue().allConsumablesModels());
  // The count follows from the two entries in the puzzle file.
  EXPECT_EQ(source.puzzleCount(), 2);
  EXPECT_FALSE(source.bag_2_unlocked());
}

}  // namespace
