#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/VyrGameLevelData.h"
#include "model/VyrMapData.h"
#include "tools/Report.h"

namespace Quillmere::tools {

// What the floor checks know of the rest of the data folder; a missing part skips its check.
struct FloorRules {
  std::optional<std::vector<VyrGameLevelData>> levelDatas;
  std::optional<int> longestSpell;
  // Sprite numbers of each tile set whose package is in the data folder, by tile-set name.
  std::map<std::string, std::set<int>> tileIndices;
};

// Checks one level file against every floor number its map index can be dealt to:
// tiles and cells, event properties, the events each floor needs, door pairs, switches,
// room for the spell letters, and that every event can be reached from the start
// without a key. Each finding is an error of the report with the file and JSON pointer.
// Made and run by the level checks of the data tool, once per file.
class FloorCheck {
 public:
  FloorCheck(const FloorRules& rules, int mapIndex, const VyrMapData& map, std::string file, Report& report);
  void Run();

  // The floor numbers whose run can use the level file of this map index.
  static std::vector<int> DealtFloors(int mapIndex);

  static constexpr int kLastMapIndex = 50;
  static constexpr int kCastleOwnerNpcId = 1;
  static constexpr int kMaxSide = 100;

 private:
  struct Event {
    const MapAttachedInfoTile* tile;
    int layer;
    std::string pointer;
    int cell = -1;  // -1 when the position names no cell
  };

  bool CheckHeader();
  void CheckTiles();
  void CheckEvents();
  void CheckProperties(const Event& e);
  void CheckCounts();
  void CheckBoss();
  void CheckCharacters();
  void CheckDoors();
  void CheckFreeCells();
  void CheckReach();

  std::vector<const Event*> OfType(const std::string& type) const;
  std::optional<int> CellProperty(const Event& e, const char* key) const;
  std::string PropertyPointer(const Event& e, const char* key) const;
  bool AnyDealt(bool (*predicate)(int)) const;
  void Error(const std::string& pointer, const std::string& message) { report_.Error(file_, pointer, message); }

  const FloorRules& rules_;
  int mapIndex_;
  const VyrMapData& map_;
  std::string file_;
  Report& report_;
  std::vector<int> floors_;
  int columns_ = 0, rows_ = 0;
  std::vector<int> walkCode_;       // the builder's walk code of each cell from the tiles
  std::vector<bool> fragmentCell_;  // free floor for letters and the diary page, from the tiles
  std::vector<Event> events_;
  std::vector<int> eventAt_;  // first event of each cell, index into events_, or -1
};

}  // namespace Quillmere::tools
