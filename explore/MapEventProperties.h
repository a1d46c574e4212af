#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "model/MapAttachedInfoTile.h"

namespace Quillmere {

// Reads the key/value properties of a level-file event. The level loader has already
// dropped cell values that name no cell of the map; a number or flag that does not parse
// is logged with the event's type, cell and key, and the default is used.
struct MapEventProperties {
  static std::optional<std::string> Text(const MapAttachedInfoTile& tile, const std::string& key);
  static int Int(const MapAttachedInfoTile& tile, const std::string& key, int fallback);
  // "true" or "false" in any letter case.
  static bool Bool(const MapAttachedInfoTile& tile, const std::string& key, bool fallback);
  // A cell "x_y" counted from the top row, as (x, mapHeight - y - 1, 0); (-1, -1, -1) when
  // absent, empty or "-1".
  static engine::Vector3 Cell(const MapAttachedInfoTile& tile, const std::string& key, int mapHeight);
};

}  // namespace Quillmere
