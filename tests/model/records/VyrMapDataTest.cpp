/*
 * Checks how a level file becomes a map: the text form of cells, the dropping of tiles, layers and
 * properties that do not fit, the event count, and the null result for unusable files. The level
 * tests write their JSON to the path that the loader derives from the level number, then look at
 * both the map and the log. Cell texts count rows from the top while map positions count from the
 * bottom, so the row count is needed for the conversion.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "model/VyrMapData.h"
#include "tests/game_harness/GameHarness.h"

using namespace Quillmere;
using engine::Vector2;

namespace {

class VyrMapDataTest : public testing_support::GameTest {
 protected:
  std::string LevelPath(int level) { return root_ + "/writable/Data/MapData/Level_" + std::to_string(level) + ".json"; }
};

TEST_F(VyrMapDataTest, CellTextCountsRowsFromTheTop) {
  struct Case { std::string text; int rows; std::optional<Vector2> cell; };
  // The text is column_row, and y = rows - 1 - row: "3_5" with 20 rows gives (3, 14), and "0_4"
  // with 5 rows gives (0, 0). Exactly two whole numbers are needed, otherwise there is no cell.
  const std::vector<Case> cases = {
      {"3_0", 20, Vector2{3, 19}}, {"3_19", 20, Vector2{3, 0}}, {"0_4", 5, Vector2{0, 0}},
      {"3__5", 20, Vector2{3, 14}},  // empty parts are skipped
      {"_3_5_", 20, Vector2{3, 14}}, {"3", 20, std::nullopt},   {"", 20, std::nullopt},
      {"3_a", 20, std::nullopt},     {"3_5_7", 20, std::nullopt}, {"3.5_2", 20, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(VyrMapData::CellFromPropertyText(c.text, c.rows), c.cell);
  }
}

TEST_F(VyrMapDataTest, LoadingDropsWhatDoesNotFitTheMapAndLogsIt) {
  // Four rows and three columns allow x from 0 to 2 and y from 0 to 3.
  WriteFile(LevelPath(7), R"({"rowCount":4,"columnCount":3,"mapTilesImageName":"Dungeon_1","mapLayers":[)"
                          R"({"layerName":"FloorLayer","tileDatas":[{"position":{"x":0.0,"y":0.0},"tileIndex":1,"canWalk":true,"miniMapInfo":0},)"
                          R"({"position":{"x":3.0,"y":0.0},"tileIndex":2,"canWalk":true,"miniMapInfo":0},)"
                          R"({"position":{"x":2.4,"y":3.4},"tileIndex":3,"canWalk":false,"miniMapInfo":0},)"
                          R"({"position":{"x":2.5,"y":-0.6},"tileIndex":4,"canWalk":false,"miniMapInfo":0}]},)"
                          R"({"layerName":"RoofLayer","tileDatas":[]}],)"
                          R"("attachedInfoLayers":[{"layerName":"events","tileDatas":[)"
                          R"({"type":"doorGear","position":{"x":1.0,"y":1.0},"properties":[{"key":"pairDoorPos","value":"1_2"},)"
                          R"({"key":"isOpen","value":"false"}]},)"
                          R"({"type":"keyDoorGear","position":{"x":1.0,"y":2.0},"properties":[{"key":"pairDoorPos","value":"1"}]},)"
                          R"({"type":"monster","position":{"x":2.0,"y":2.0},"properties":[{"key":"pairEventPos","value":"-1"},)"
                          R"({"key":"pairEventPos","value":"9_0"}]},)"
                          R"({"type":"pot","position":{"x":0.0,"y":4.0},"properties":[]}]}]})");
  auto map = VyrMapData::LoadMapDataOfLevel(7);
  ASSERT_TRUE(map);
  // The layer with the unknown name is gone.
  ASSERT_EQ(map->mapLayers.size(), 1u);
  std::vector<int> kept;
  for (const auto& t : map->mapLayers[0].tileDatas) kept.push_back(t.tileIndex);
  EXPECT_EQ(kept, (std::vector<int>{1, 3}));  // (2.4, 3.4) rounds into the map, (2.5, -0.6) does not
  const auto& events = map->attachedInfoLayers[0].tileDatas;
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].properties.size(), 2u);
  // A bad property is removed but its event stays on the map.
  EXPECT_TRUE(events[1].properties.empty());
  ASSERT_EQ(events[2].properties.size(), 1u);
  // "-1" is kept although it is no cell text, while "9_0" names column 9 of 3 and is dropped.
  EXPECT_EQ(events[2].properties[0].value, "-1");
  EXPECT_EQ(map->GetMapEventCount(), 3 + 2);

  const std::string file = "Level_7.json: ";
  // The paths count entries as they stand in the file, not after dropping: tile 3 is still called
  // 3 although tile 1 was removed. The size reads columns x rows.
  for (const std::string& logged :
       {file + "/mapLayers/1 has the unknown layer name \"RoofLayer\"",
        file + "/mapLayers/0/tileDatas/1 lies outside the 3 x 4 map",
        file + "/mapLayers/0/tileDatas/3 lies outside the 3 x 4 map",
        file + "/attachedInfoLayers/0/tileDatas/3 lies outside",
        file + "/attachedInfoLayers/0/tileDatas/1/properties/0 \"pairDoorPos\" value \"1\" is not a cell",
        file + "/attachedInfoLayers/0/tileDatas/2/properties/1 \"pairEventPos\" value \"9_0\" lies outside"}) {
    SCOPED_TRACE(logged);
    EXPECT_TRUE(engine::Log::CapturedContains(logged));
  }
}

TEST_F(VyrMapDataTest, EventCountAndMissingFiles) {
  VyrMapData empty(10, 10, "Dungeon_2", {}, {});
  // The count starts at 3 even for a map without layers.
  EXPECT_EQ(empty.GetMapEventCount(), 3);
  VyrMapData traps(10, 10, "Dungeon_2", {},
                   {MapAttachedInfoLayer("a", {{"thornTrap", {1, 1}, {}}, {"crystal", {2, 1}, {}}}),
                    MapAttachedInfoLayer("b", {{"treasure", {3, 1}, {}}, {"Pot", {4, 1}, {}}})});
  // Only two of these four events add to the starting 3, so the type matters.
  EXPECT_EQ(traps.GetMapEventCount(), 5);
  EXPECT_EQ(VyrMapData::LoadMapDataOfLevel(3), nullptr);
  WriteFile(LevelPath(4), "");
  EXPECT_EQ(VyrMapData::LoadMapDataOfLevel(4), nullptr);
  // Valid JSON, but an array where the map object belongs.
  WriteFile(LevelPath(5), "[1,2]");
  EXPECT_EQ(VyrMapData::LoadMapDataOfLevel(5), nullptr);
  // The text shows the coordinates with one decimal and leaves out the walk flag and the mini map
  // value.
  EXPECT_EQ(MapTile({3, 4}, 12, true, 0).ToString(), "[Tile]\npositon:(3.0, 4.0),tileIndex:12");
}

}  // namespace
