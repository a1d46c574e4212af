/*
 * Formats a tile as log text; snprintf cuts whatever exceeds the 96-byte buffer.
 */
#include "model/MapTile.h"

#include <cstdio>

namespace Quillmere {

std::string MapTile::ToString() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[Tile]\npositon:(%.1f, %.1f),tileIndex:%d", position.x, position.y, tileIndex);
  return buf;
}

}  // namespace Quillmere
