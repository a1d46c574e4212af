#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "model/MapAttachedInfoLayer.h"
#include "model/MapLayer.h"

namespace Quillmere {

// The level file of one floor ("MapData/Level_<map index>.json"): its size, tile set,
// tile layers and event layers. Read afresh whenever a floor is built; never written by
// the game.
struct VyrMapData {
  int rowCount = 0;
  int columnCount = 0;
  std::string mapTilesImageName;
  std::vector<MapLayer> mapLayers;
  std::vector<MapAttachedInfoLayer> attachedInfoLayers;

  VyrMapData() = default;
  VyrMapData(int rows, int columns, std::string tilesImageName, std::vector<MapLayer> layers,
             std::vector<MapAttachedInfoLayer> infoLayers);

  template <class V> void Fields(V& v) {
    v("rowCount", rowCount);
    v("columnCount", columnCount);
    v("mapTilesImageName", mapTilesImageName);
    v("mapLayers", mapLayers);
    v("attachedInfoLayers", attachedInfoLayers);
  }

  // The events that take a floor word (items, gold packs, buckets, pots, treasure,
  // crystals, doors, key doors, switches) plus 3.
  int GetMapEventCount() const;

  // The level file of a map index from the writable data folder; null when missing,
  // empty or not a level.
  static std::shared_ptr<VyrMapData> LoadMapDataOfLevel(int level);
  // Reads and checks one level file: tile layers of unknown names, tiles and events whose
  // cell lies outside the map, and cell properties that name no cell of the map are
  // dropped, each logged with the file and the JSON pointer.
  static std::shared_ptr<VyrMapData> LoadFromFile(const std::string& file);

  // A cell named in a property value, "x_y" with y counted from the top row: the cell
  // (x, rowCount - y - 1). Empty parts are skipped; null unless exactly two integers remain.
  static std::optional<engine::Vector2> CellFromPropertyText(const std::string& text, int rowCount);

 private:
  // True when the position's cell, rounded half to even, lies in the map.
  bool IsCellInMap(engine::Vector2 position) const;
  void DropInvalidEntries(const std::string& file);
};

}  // namespace Quillmere
