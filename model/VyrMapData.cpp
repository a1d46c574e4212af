/*
 * Loads a floor's level file and removes the entries that do not fit the map before anyone gets to
 * see it. LoadMapDataOfLevel builds the path, LoadFromFile parses the file and then runs
 * DropInvalidEntries, which filters tiles, layers and cell properties in place and logs each loss.
 * Property cells are written with y counted from the top, while the rest of the map data counts it
 * from the bottom, so CellFromPropertyText flips them before the bounds check.
 */
#include "model/VyrMapData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "foundation/Rounding.h"

namespace Quillmere {

namespace {

constexpr std::array<const char*, 3> kTileLayerNames = {"FloorLayer", "WallLayer", "DecorationLayer"};
constexpr std::array<const char*, 9> kWordEventTypes = {"item",     "goldPack", "bucket",      "pot",        "treasure",
                                                        "crystal", "doorGear", "keyDoorGear", "pressSwitch"};
// Keys whose value names a cell; for "pairEventPos" an empty value or "-1" means none.
constexpr std::array<const char*, 2> kCellKeys = {"pairDoorPos", "pairEventPos"};

template <size_t N>
bool OneOf(const std::string& text, const std::array<const char*, N>& names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return text == n; });
}

// The whole text must be one integer: "12a" stops early and fails, as do an empty text, a leading
// "+" and a number too large for int.
bool ParseInt(const std::string& text, int& out) {
  auto res = std::from_chars(text.data(), text.data() + text.size(), out);
  return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

// Removes the entries the test rejects, logging each with its JSON pointer.
template <class T, class Reject>
void DropWhere(std::vector<T>& list, const std::string& file, const std::string& pointer, Reject reject) {
  // The test returns the reason for a rejection, or an empty string to keep the entry. Survivors
  // keep their order, and i stays the index in the list as it was passed in, so the logged pointer
  // is not shifted by earlier drops.
  std::vector<T> kept;
  for (size_t i = 0; i < list.size(); ++i) {
    std::string why = reject(list[i]);
    if (why.empty()) kept.push_back(std::move(list[i]));
    else engine::Log::Warning(file + ": " + pointer + "/" + std::to_string(i) + " " + why + ", dropped");
  }
  list = std::move(kept);
}

}  // namespace

VyrMapData::VyrMapData(int rows, int columns, std::string tilesImageName, std::vector<MapLayer> layers,
                       std::vector<MapAttachedInfoLayer> infoLayers)
    : rowCount(rows),
      columnCount(columns),
      mapTilesImageName(std::move(tilesImageName)),
      mapLayers(std::move(layers)),
      attachedInfoLayers(std::move(infoLayers)) {}

int VyrMapData::GetMapEventCount() const {
  // The count starts at the fixed extra 3, so a map without such events still gives 3.
  int count = 3;
  for (const auto& layer : attachedInfoLayers)
    for (const auto& tile : layer.tileDatas)
      if (OneOf(tile.type, kWordEventTypes)) ++count;
  return count;
}

std::shared_ptr<VyrMapData> VyrMapData::LoadMapDataOfLevel(int level) {
  return LoadFromFile(CommonData::persistDataPath() + "/MapData/Level_" + std::to_string(level) + ".json");
}

std::shared_ptr<VyrMapData> VyrMapData::LoadFromFile(const std::string& file) {
  auto map = DataHandler::LoadDataToSingleModelWithPath<VyrMapData>(file);
  if (map) map->DropInvalidEntries(file);
  return map;
}

std::optional<engine::Vector2> VyrMapData::CellFromPropertyText(const std::string& text, int rowCount) {
  std::vector<std::string> parts;
  size_t start = 0;
  // With "3__4" the parts are "3" and "4", as the empty piece between the underscores is skipped.
  // At the last part end is the text's size, so start moves past it and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find('_', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  int x = 0, y = 0;
  if (parts.size() != 2 || !ParseInt(parts[0], x) || !ParseInt(parts[1], y)) return std::nullopt;
  // With 10 rows "3_2" becomes (3, 7). The subtraction is done in floats, so an extreme y cannot
  // overflow an int.
  return engine::Vector2(static_cast<float>(x), static_cast<float>(rowCount) - static_cast<float>(y) - 1);
}

bool VyrMapData::IsCellInMap(engine::Vector2 p) const {
  // Bounds before rounding, so no out-of-range float is converted.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > 1e6f || std::fabs(p.y) > 1e6f) return false;
  // Rounding comes before the comparison, so x = -0.4 still belongs to column 0.
  int x = RoundToInt(p.x), y = RoundToInt(p.y);
  return x >= 0 && x < columnCount && y >= 0 && y < rowCount;
}

void VyrMapData::DropInvalidEntries(const std::string& file) {
  auto outside = [&](engine::Vector2 p) {
    return IsCellInMap(p) ? std::string() : "lies outside the " + std::to_string(columnCount) + " x " + std::to_string(rowCount) + " map";
  };
  // Inner entries first, so every logged pointer names the place in the file.
  for (size_t l = 0; l < mapLayers.size(); ++l)
    DropWhere(mapLayers[l].tileDatas, file, "/mapLayers/" + std::to_string(l) + "/tileDatas",
              [&](const MapTile& t) { return outside(t.position); });
  // Layers are filtered after their tiles; dropping one earlier would shift the indexes in the
  // tile pointers.
  DropWhere(mapLayers, file, "/mapLayers", [&](const MapLayer& layer) {
    return OneOf(layer.layerName, kTileLayerNames) ? std::string() : "has the unknown layer name \"" + layer.layerName + "\"";
  });
  for (size_t l = 0; l < attachedInfoLayers.size(); ++l) {
    std::string pointer = "/attachedInfoLayers/" + std::to_string(l) + "/tileDatas";
    auto& tiles = attachedInfoLayers[l].tileDatas;
    // Properties go before their tiles for the same reason. A bad property costs only itself: the
    // tile stays if its own position is inside.
    for (size_t t = 0; t < tiles.size(); ++t)
      DropWhere(tiles[t].properties, file, pointer + "/" + std::to_string(t) + "/properties", [&](const KVPair& pair) {
        if (!OneOf(pair.key, kCellKeys)) return std::string();
        // Only "pairEventPos" may name no cell; an empty or "-1" "pairDoorPos" fails the parse
        // below and is dropped.
        if (pair.key == "pairEventPos" && (pair.value.empty() || pair.value == "-1")) return std::string();
        std::optional<engine::Vector2> cell = CellFromPropertyText(pair.value, rowCount);
        if (!cell) return "\"" + pair.key + "\" value \"" + pair.value + "\" is not a cell \"x_y\"";
        // The cell is already flipped here, so a y beyond the last row shows up as negative and is
        // caught.
        if (!IsCellInMap(*cell)) return "\"" + pair.key + "\" value \"" + pair.value + "\" " + outside(*cell);
        return std::string();
      });
    DropWhere(tiles, file, pointer, [&](const MapAttachedInfoTile& t) { return outside(t.position); });
  }
}

}  // namespace Quillmere
