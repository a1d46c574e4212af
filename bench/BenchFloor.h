/*
 * Prepares a repeatable exploration floor for timing runs. Constructing BootedGame resets the
 * static state, makes a temporary folder, builds the scene and steps frames until home is up.
 * EnterFloor then writes the generated level into that folder, points the player at it and opens
 * the exploration canvas. The layout uses no random numbers, so each run gets the same level file.
 */
#pragma once
// What the floor benchmarks share: a 40 x 40 level file with 100 events, and the game
// booted to home on the shipped data set with that floor built.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "explore/ExploreManager.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/StaticReset.h"
#include "foundation/UIManager.h"
#include "model/Player.h"

namespace bench_floor {

// A 40 x 40 floor walled round, with 100 events spread over it.
inline std::string FloorWithEvents() {
  using Json = nlohmann::json;
  const int size = 40;
  Json floor = Json::array(), walls = Json::array(), events = Json::array();
  for (int x = 0; x < size; ++x)
    for (int y = 0; y < size; ++y) {
      // The border takes 156 cells as unwalkable walls, leaving 38 × 38 = 1444 floor cells whose
      // tile index cycles through 0 to 7 by column.
      bool edge = x == 0 || y == 0 || x == size - 1 || y == size - 1;
      (edge ? walls : floor).push_back({{"position", {{"x", x}, {"y", y}}}, {"tileIndex", edge ? 8 : x % 8},
                                        {"canWalk", !edge}, {"miniMapInfo", edge ? 0 : -1}});
    }
  // These counts add up to 97; with the start, return and exit events below they make the 100.
  // Changing one count means balancing another.
  const std::vector<std::pair<const char*, int>> kinds = {
      {"monster", 20}, {"item", 14}, {"goldPack", 14}, {"pot", 10}, {"bucket", 10}, {"treasure", 8}, {"crystal", 4},
      {"thornTrap", 6}, {"doorGear", 4}, {"npc", 2}, {"savePoint", 5}, {"billboard", 0}};
  int cell = 0;
  auto next = [&] {
    // Steps of 7 through a 36 × 36 block offset by 2 keep events off the walls and the start cell:
    // cell 6 gives 42, so x = 8 and y = 3. No two events share a cell as long as cell × 7 stays
    // below 1296, and the last one here reaches 672.
    int x = 2 + (cell * 7) % 36, y = 2 + (cell * 7) / 36 % 36;
    ++cell;
    return Json{{"x", x}, {"y", y}};
  };
  events.push_back({{"type", "playerStart"}, {"position", {{"x", 20}, {"y", 1}}}, {"properties", Json::array()}});
  // The return and exit events sit on the border rows 0 and 39, on cells that are walls in the
  // tile layers.
  events.push_back({{"type", "return"}, {"position", {{"x", 20}, {"y", 0}}}, {"properties", Json::array()}});
  events.push_back({{"type", "exit"}, {"position", {{"x", 20}, {"y", 39}}}, {"properties", {{{"key", "direction"}, {"value", "0"}}}}});
  for (auto [type, count] : kinds)
    for (int i = 0; i < count; ++i) {
      Json props = Json::array();
      if (std::string(type) == "monster") props.push_back({{"key", "canMove"}, {"value", "true"}});
      if (std::string(type) == "npc") props.push_back({{"key", "npcID"}, {"value", "-1"}});
      if (std::string(type) == "doorGear")
        props = {{{"key", "isWordTrigger"}, {"value", "true"}}, {{"key", "isOpen"}, {"value", "false"}},
                 {{"key", "pairDoorPos"}, {"value", "5_5"}}};
      events.push_back({{"type", type}, {"position", next()}, {"properties", props}});
    }
  Json level = {{"rowCount", size}, {"columnCount", size}, {"mapTilesImageName", "Dungeon_1"},
                {"mapLayers", {{{"layerName", "FloorLayer"}, {"tileDatas", floor}}, {{"layerName", "WallLayer"}, {"tileDatas", walls}}}},
                {"attachedInfoLayers", {{{"layerName", "Events"}, {"tileDatas", events}}}}};
  return level.dump();
}

inline bool HomeShown() {
  engine::GameObject* home = engine::Find("HomeCanvas");
  auto* canvas = home ? home->GetComponent<engine::Canvas>() : nullptr;
  // Home counts as shown only when its canvas is enabled and no update canvas exists, so booting
  // does not end while data is still being updated.
  return canvas && canvas->enabled() && !engine::Find("UpdateDataCanvas");
}

// The game booted headless to home on the shipped data set, in a temporary writable folder
// removed with it. EnterFloor builds the 40 x 40 floor above as floor 0 and returns the driver.
class BootedGame {
 public:
  BootedGame() : writable_(MakeWritable()), game_(Config(writable_)) {
    engine::Log::SetEnabled(false);
    Quillmere::SceneBuilder::Build(game_);
    // The wait is capped at 900 frames, 30 seconds of game time, so a boot that never reaches home
    // still returns instead of hanging.
    for (int frame = 0; frame < 30 * 30 && !HomeShown(); ++frame) game_.Frame(1.0 / 30);
  }
  ~BootedGame() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(writable_, ec);
  }
  // A copy would share the folder, and the first of the two destroyed would delete it under the
  // other.
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;

  engine::Engine& game() { return game_; }

  // Null when the exploration package is missing. With writeFloor false the player's own floor is kept.
  Quillmere::ExploreManager* EnterFloor(bool writeFloor = true) {
    if (writeFloor) {
      // The temporary stream closes at the end of this statement, so the file is complete before
      // the canvas is set up.
      std::ofstream(writable_ + "/Data/MapData/Level_0.json") << FloorWithEvents();
      Quillmere::Player* player = Quillmere::Player::mainPlayer();
      player->InitializeMapIndex();
      // This comes after InitializeMapIndex, so that entry 0 ends up as level 0, the file just
      // written.
      player->mapIndexRecord[0] = 0;
      player->currentLevelIndex = 0;
    }
    Quillmere::GameManager::Instance()->UIManager->SetUpCanvasWith(Quillmere::CommonData::exploreSceneBundleName,
                                                                   "ExploreCanvas", nullptr, true, false, true);
    return Quillmere::ExploreManager::Instance();
  }

 private:
  static std::string MakeWritable() {
    // The reset runs here because this function feeds the first member initializer, which puts it
    // ahead of the engine's construction.
    Quillmere::ResetAllStatics();
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name on
    // success; failure yields an empty path.
    return mkdtemp(pattern.data()) ? pattern : std::string();
  }
  static engine::EngineConfig Config(const std::string& writable) {
    engine::EngineConfig config;
    config.readOnlyDataPath = QUILLMERE_DATA_DIR;
    config.writablePath = writable;
    return config;
  }

  // The order of these two members matters: game_ is configured from writable_, so the path has to
  // be initialized first.
  std::string writable_;
  engine::Engine game_;
};

}  // namespace bench_floor
