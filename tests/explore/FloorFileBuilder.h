/*
 * Turns a size and a chain of event calls into the JSON text of a level. Event appends to a list
 * and returns the builder, so calls can be chained; Text assembles the document afresh and leaves
 * the builder unchanged, so more events can follow it.
 */
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// A small level file for tests: a floor of columns x rows walkable tiles and the events
// added to one event layer.
class FloorFileBuilder {
 public:
  FloorFileBuilder(int columns, int rows) : columns_(columns), rows_(rows) {}

  FloorFileBuilder& Event(const std::string& type, int x, int y,
                          std::vector<std::pair<std::string, std::string>> properties = {}) {
    // Made an array up front: a default json value is null, and an event without properties would
    // be written as null instead of [].
    nlohmann::json props = nlohmann::json::array();
    for (auto& [k, v] : properties) props.push_back({{"key", k}, {"value", v}});
    events_.push_back({{"type", type}, {"position", {{"x", x}, {"y", y}}}, {"properties", props}});
    return *this;
  }

  std::string Text() const {
    nlohmann::json floor = nlohmann::json::array();
    // Column by column: a 2 x 2 floor lists (0,0), (0,1), (1,0), (1,1).
    for (int x = 0; x < columns_; ++x)
      for (int y = 0; y < rows_; ++y)
        floor.push_back({{"position", {{"x", x}, {"y", y}}}, {"tileIndex", 0}, {"canWalk", true}, {"miniMapInfo", -1}});
    nlohmann::json level = {{"rowCount", rows_},
                            {"columnCount", columns_},
                            {"mapTilesImageName", "Dungeon_1"},
                            {"mapLayers", {{{"layerName", "FloorLayer"}, {"tileDatas", floor}}}},
                            {"attachedInfoLayers", {{{"layerName", "Events"}, {"tileDatas", events_}}}}};
    return level.dump();
  }

 private:
  int columns_, rows_;
  nlohmann::json events_ = nlohmann::json::array();
};

}  // namespace testing_support
