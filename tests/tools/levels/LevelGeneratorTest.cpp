/*
 * Builds floors from the shipped generator inputs and runs the floor checks over them, then feeds
 * the checker a small hand-drawn floor, broken in a different way per case. The build tests go
 * through files: BuildLevels writes Data/MapData and CheckLevels reads it back into a Report. The
 * other two skip that path: one calls LevelGenerator directly with absurd counts, the other hands
 * FloorCheck a record made from JSON. Expected errors are matched as text, so the paths in them
 * depend on the order of events and properties in SmallFloor.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "foundation/RecordJson.h"
#include "tests/tools/ToolTestSupport.h"
#include "tools/FileUtil.h"
#include "tools/levels/FloorCheck.h"
#include "tools/levels/LevelGenerator.h"

namespace tools_test {
namespace {

using namespace Quillmere;
using namespace Quillmere::tools;
using json = nlohmann::ordered_json;

const std::string kShippedLevels = std::string(QUILLMERE_TEST_DATA_DIR) + "/../../content/levels";

std::string Dump(const Report& report) {
  std::string text;
  for (const auto& e : report.Entries()) text += e.text + "\n";
  return text;
}

class LevelsTest : public ToolTest {
 protected:
  // Builds only the level files, from the shipped generator inputs with an optional other
  // seed; the number of errors.
  int BuildLevelsInto(const std::string& out, std::optional<int> seed = std::nullopt) {
    // content_ is shared by the builds of one test and rewritten on each call, while the output
    // and its .cache belong to the out path. A second build into another folder therefore can not
    // lean on the cache of the first.
    std::filesystem::create_directories(content_ + "/levels");
    auto inputs = json::parse(*ReadFileBytes(kShippedLevels + "/LevelGenerator.json"));
    if (seed) inputs["seed"] = *seed;
    Write(content_ + "/levels/LevelGenerator.json", inputs.dump());
    std::filesystem::create_directories(content_ + "/art");
    // A second build in the same test finds the file already there; without overwrite_existing
    // copy_file would throw.
    std::filesystem::copy_file(kShippedLevels + "/../art/tilesets.json", content_ + "/art/tilesets.json",
                               std::filesystem::copy_options::overwrite_existing);
    Report report;
    BuildOptions options = Options(out);
    BuildContext context{options, out + ".cache", report};
    BuildLevels(context);
    return report.ErrorCount();
  }
  void Check(const std::string& out, Report& report) {
    CheckContext context{out, kShippedWordRules, report};
    CheckLevels(context);
  }
  static std::string Level(const std::string& out, int m) {
    return *ReadFileBytes(out + "/Data/MapData/Level_" + std::to_string(m) + ".json");
  }
};

// Two builds with the shipped seed are compared byte for byte over maps 0 to 50, a third uses
// 12345. The shipped seed must differ from 12345, or the last expectation fails.
TEST_F(LevelsTest, SameSeedMakesTheSameBytesAndAnotherSeedOtherFloors) {
  ASSERT_EQ(BuildLevelsInto(out_), 0);
  ASSERT_EQ(BuildLevelsInto(root_ + "/again"), 0);
  ASSERT_EQ(BuildLevelsInto(root_ + "/other", 12345), 0);
  for (int m = 0; m <= 50; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(Level(out_, m), Level(root_ + "/again", m));
  }
  EXPECT_NE(Level(out_, 0), Level(root_ + "/other", 0));
}

TEST_F(LevelsTest, GeneratedFloorsPassTheChecksAndBrokenFilesAreReported) {
  ASSERT_EQ(BuildLevelsInto(out_), 0);
  // Content tables as the floor checks read them: room for a 12-letter spell word and
  // six monster ids on every floor.
  json floors = json::array();
  for (int f = 0; f <= 50; ++f) floors.push_back({{"gameLevelIndex", f}, {"monsterIds", {1, 2, 3, 4, 5, 6}}});
  Write(out_ + "/Data/GameLevelDatas.json", json{{"Items", floors}}.dump());
  Write(out_ + "/Data/GameItems/SpellItemDatas.json", R"({"Items":[{"spell":"cat"},{"spell":"encyclopedia"}]})");
  Report ok;
  Check(out_, ok);
  EXPECT_EQ(ok.ErrorCount(), 0) << Dump(ok);
  EXPECT_EQ(ok.WarningCount(), 0) << Dump(ok);
  for (int m : {0, 25, 50}) {
    auto map = json::parse(Level(out_, m));
    SCOPED_TRACE(m);
    EXPECT_GE(map["rowCount"].get<int>(), 20);
    EXPECT_LE(map["columnCount"].get<int>(), 40);
  }

  std::filesystem::remove(out_ + "/Data/MapData/Level_7.json");
  Write(out_ + "/Data/MapData/Level_8.json", R"({"rowCount": "tall"})");
  // A tile without its position, and a file nested far deeper than any level.
  auto nine = json::parse(Level(out_, 9));
  nine["mapLayers"][0]["tileDatas"][0].erase("position");
  Write(out_ + "/Data/MapData/Level_9.json", nine.dump());
  // The brackets balance and the root is an object, so the text itself is well formed. The error
  // at / comes from the depth of 100000 arrays, which has to end in a report and not in an
  // exhausted stack.
  Write(out_ + "/Data/MapData/Level_10.json", "{\"mapLayers\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
  Report bad;
  Check(out_, bad);
  EXPECT_TRUE(bad.Contains("Data/MapData/Level_9.json: /mapLayers/0/tileDatas/0: missing key \"position\"")) << Dump(bad);
  EXPECT_TRUE(bad.Contains("Data/MapData/Level_10.json: /: not a JSON object")) << Dump(bad);
  EXPECT_TRUE(bad.Contains("Data/MapData/Level_7.json: /: can not be read")) << Dump(bad);
  EXPECT_TRUE(bad.Contains("Data/MapData/Level_8.json: /rowCount: is not an integer")) << Dump(bad);
}

// Counts far beyond what a floor holds (a slip of the keyboard) end with a full floor
// instead of a build that runs for hours, and a range spanning every int draws within it.
TEST(LevelGeneratorTest, HugeCountsEndWithAFullFloor) {
  auto inputsJson = json::parse(*ReadFileBytes(kShippedLevels + "/LevelGenerator.json"));
  for (auto& band : inputsJson["bands"]) {
    band["pots"] = {{"minimum", 1000000000}, {"maximum", 1000000000}};
    // From the lowest to the highest int there are 2^32 values, a count that does not fit an int;
    // computing maximum - minimum + 1 in int would overflow.
    band["traps"] = {{"minimum", std::numeric_limits<int>::min()}, {"maximum", std::numeric_limits<int>::max()}};
  }
  LevelInputs inputs;
  RecordFromJson(inputsJson, inputs, "LevelGenerator.json");
  RecordFromJson(json::parse(*ReadFileBytes(kShippedLevels + "/../art/tilesets.json")), inputs.tiles, "tilesets.json");
  std::optional<VyrMapData> map = LevelGenerator(inputs).Generate(0);
  ASSERT_TRUE(map);
  size_t events = 0;
  // Events of all info layers together may not outnumber the cells, which holds when a cell takes
  // at most one event. The lower bound rules out a floor that was given up empty.
  for (const auto& layer : map->attachedInfoLayers) events += layer.tileDatas.size();
  EXPECT_GT(events, 0u);
  EXPECT_LE(events, static_cast<size_t>(map->rowCount * map->columnCount));
}

// A small floor that passes: two rooms joined by a word-door pair across a wall.
// Map index 45 can be dealt to floors 45 to 48: no boss, the wise man on 47.
json SmallFloor() {
  // The drawing has its top row first while y counts upwards, so cell (x, y) is rows[4 - y][x];
  // the exit at (9, 3) is thus in the second string. A D marks a door cell and counts as floor,
  // which gives 20 walkable cells: nine in each room and the two doors.
  const char* rows[] = {
      "###########",
      "#...###...#",
      "#...D#D...#",
      "#...###...#",
      "###########",
  };
  json floor = json::array(), wall = json::array();
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 11; ++x) {
      bool walk = rows[4 - y][x] != '#';
      (walk ? floor : wall).push_back({{"position", {{"x", x}, {"y", y}}}, {"tileIndex", walk ? 0 : 8}, {"canWalk", walk}, {"miniMapInfo", walk ? -1 : 0}});
    }
  auto event = [](const char* type, int x, int y, json props = json::array()) {
    return json{{"type", type}, {"position", {{"x", x}, {"y", y}}}, {"properties", props}};
  };
  // The cases address these properties by index: 0 direction, 1 isWordTrigger, 2 isOpen, 3
  // pairDoorPos. A new property belongs at the end. Values are strings, numbers and booleans too.
  auto door = [&](int x, int direction, const char* pair) {
    return event("doorGear", x, 2, {{{"key", "direction"}, {"value", std::to_string(direction)}}, {{"key", "isWordTrigger"}, {"value", "true"}},
                                   {{"key", "isOpen"}, {"value", "false"}}, {{"key", "pairDoorPos"}, {"value", pair}}});
  };
  // An event's index is part of the paths in the cases: 0 start, 1 return, 2 exit, 3 playerReturn,
  // 4 npc, 5 and 6 the doors. The door at 4_2 faces 3 and leads past 6_2 to the free cell (7, 2);
  // its partner faces 2 and leads back to (3, 2).
  json events = {event("playerStart", 1, 1), event("return", 1, 2), event("exit", 9, 3), event("playerReturn", 8, 3),
                 event("npc", 9, 1, {{{"key", "npcID"}, {"value", "0"}}}), door(4, 3, "6_2"), door(6, 2, "4_2")};
  return {{"rowCount", 5}, {"columnCount", 11}, {"mapTilesImageName", "Dungeon_5"},
          {"mapLayers", {{{"layerName", "FloorLayer"}, {"tileDatas", floor}}, {{"layerName", "WallLayer"}, {"tileDatas", wall}}}},
          {"attachedInfoLayers", {{{"layerName", "EventLayer"}, {"tileDatas", events}}}}};
}

TEST(FloorCheckTest, EachBrokenFloorYieldsItsError) {
  struct Case {
    const char* name;
    int mapIndex;
    std::function<void(json&)> breakIt;
    const char* expected;  // empty: no error at all
  };
  // Stands on (1, 1), the cell of the player start; once appended it is event 7.
  const json pot = {{"type", "pot"}, {"position", {{"x", 1}, {"y", 1}}}, {"properties", json::array()}};
  // With door 6 renamed to 1_2, door 5 is blamed, since the door it names no longer names it back.
  // Turned to direction 0, door 5 no longer leads to (7, 2), and the other neighbours of 6_2 are
  // wall. The extra DecorationLayer covers all 20 floor cells, leaving 0 for a longest spell of 5.
  const std::vector<Case> cases = {
      {"the small floor", 45, [](json&) {}, ""},
      {"two events on a cell", 45, [&](json& m) { m["attachedInfoLayers"][0]["tileDatas"].push_back(pot); },
       "/attachedInfoLayers/0/tileDatas/7/position: a second event on the cell of /attachedInfoLayers/0/tileDatas/0"},
      {"an event on a wall", 45, [](json& m) { m["attachedInfoLayers"][0]["tileDatas"][2]["position"]["y"] = 4; },
       "/attachedInfoLayers/0/tileDatas/2/position: the event does not stand on walkable floor"},
      {"exit behind key doors", 45,
       [](json& m) {
         // Both halves of the pair become key doors of type 0 and keep their direction and
         // partner, so the passage stays valid and the exit in the right room fails just for
         // needing a key.
         for (int d : {5, 6}) {
           auto& door = m["attachedInfoLayers"][0]["tileDatas"][d];
           door["type"] = "keyDoorGear";
           door["properties"] = {{{"key", "direction"}, {"value", d == 5 ? "3" : "2"}}, {{"key", "pairDoorPos"}, {"value", d == 5 ? "6_2" : "4_2"}},
                                 {{"key", "type"}, {"value", "0"}}};
         }
       },
       "/attachedInfoLayers/0/tileDatas/2: \"exit\" can not be reached from the start without a key"},
      {"missing start", 45, [](json& m) { m["attachedInfoLayers"][0]["tileDatas"].erase(0); },
       "/attachedInfoLayers: holds 0 \"playerStart\" events, not 1"},
      {"door pair not mutual", 45, [](json& m) { m["attachedInfoLayers"][0]["tileDatas"][6]["properties"][3]["value"] = "1_2"; },
       "/attachedInfoLayers/0/tileDatas/5/properties/3/value: the door pair is not mutual"},
      {"x_y outside the map", 45, [](json& m) { m["attachedInfoLayers"][0]["tileDatas"][6]["properties"][3]["value"] = "40_2"; },
       "/attachedInfoLayers/0/tileDatas/6/properties/3/value: \"pairDoorPos\" value \"40_2\" is not a cell \"x_y\" inside the map"},
      {"door facing away from its pair", 45, [](json& m) { m["attachedInfoLayers"][0]["tileDatas"][5]["properties"][0]["value"] = "0"; },
       "/attachedInfoLayers/0/tileDatas/5/properties/0/value: no free floor cell past the paired door"},
      {"switch door without its switch", 45, [](json& m) {
         // Both doors lose the word trigger; with isOpen still false they count as switch doors,
         // and the floor holds no pressSwitch.
         for (int d : {5, 6}) m["attachedInfoLayers"][0]["tileDatas"][d]["properties"][1]["value"] = "False";
       }, "/attachedInfoLayers/0/tileDatas/5: a switch door without a \"pressSwitch\""},
      {"no wise man", 45, [](json& m) { m["attachedInfoLayers"][0]["tileDatas"][4]["properties"][0]["value"] = "-1"; },
       "/attachedInfoLayers: no wise-man tile"},
      {"boss floor without its boss", 4, [](json&) {}, "/attachedInfoLayers: holds 0 \"boss\" events, not 1"},
      {"boss not paired with the exit", 4, [](json& m) {
         // 8_1 is a floor cell, but the exit stands on 9_3. Map index 4 is needed, since 45 is no
         // boss floor.
         m["attachedInfoLayers"][0]["tileDatas"].push_back(
             {{"type", "boss"}, {"position", {{"x", 8}, {"y", 2}}}, {"properties", {{{"key", "pairEventPos"}, {"value", "8_1"}}}}});
       }, "/attachedInfoLayers/0/tileDatas/7/properties/0/value: the boss's \"pairEventPos\" does not name the exit"},
      {"tile set", 45, [](json& m) { m["mapTilesImageName"] = "Dungeon_6"; }, "/mapTilesImageName: \"Dungeon_6\" is not one of the tile sets"},
      {"unknown layer", 45, [](json& m) { m["mapLayers"][1]["layerName"] = "Walls"; }, "/mapLayers/1/layerName"},
      {"too many monsters", 45, [](json& m) {
         // The cells (2, 3) and (3, 3) are free floor, so the number of monsters is what breaks
         // the rules: they give one id to each floor.
         for (int x : {2, 3})
           m["attachedInfoLayers"][0]["tileDatas"].push_back({{"type", "monster"}, {"position", {{"x", x}, {"y", 3}}}, {"properties", json::array()}});
       }, "/attachedInfoLayers: 2 monsters, but floor 45 has 1 monster ids"},
      {"too little room for the letters", 45, [](json& m) { m["mapLayers"].push_back({{"layerName", "DecorationLayer"}, {"tileDatas", m["mapLayers"][0]["tileDatas"]}}); },
       "/mapLayers: 0 free floor cells, fewer than the 5"},
      {"key-door type", 45, [](json& m) {
         auto& door = m["attachedInfoLayers"][0]["tileDatas"][5];
         door["type"] = "keyDoorGear";
         // The new type takes the place of isWordTrigger at index 1, which is why the error path
         // has properties/1.
         door["properties"][1] = {{"key", "type"}, {"value", "6"}};
       }, "/attachedInfoLayers/0/tileDatas/5/properties/1/value: \"type\" value \"6\" is not a key-door type 0 to 5"},
  };
  FloorRules rules;
  rules.levelDatas = std::vector<VyrGameLevelData>(51);
  for (auto& floor : *rules.levelDatas) floor.monsterIds = {7};
  rules.longestSpell = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json map = SmallFloor();
    c.breakIt(map);
    VyrMapData data;
    RecordFromJson(map, data, "Level.json");
    Report report;
    FloorCheck(rules, c.mapIndex, data, "Level.json", report).Run();
    if (std::string(c.expected).empty()) {
      EXPECT_EQ(report.ErrorCount(), 0) << Dump(report);
    } else {
      // A substring is looked for, so further errors caused by the same edit are allowed; the
      // layer-name case gives just the path.
      EXPECT_TRUE(report.Contains(std::string("Level.json: ") + c.expected)) << Dump(report);
    }
  }
}

}  // namespace
}  // namespace tools_test
