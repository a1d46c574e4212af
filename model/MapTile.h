#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Quillmere {

// One drawn tile of a level file's tile layer: its cell, its sprite number within the
// floor's tile set, whether it can be walked on and its mini-map kind.
struct MapTile {
  engine::Vector2 position;
  int tileIndex = 0;
  bool canWalk = false;
  int miniMapInfo = 0;

  MapTile() = default;
  MapTile(engine::Vector2 pos, int index, bool walk, int miniMap) : position(pos), tileIndex(index), canWalk(walk), miniMapInfo(miniMap) {}

  template <class V> void Fields(V& v) {
    v("position", position);
    v("tileIndex", tileIndex);
    v("canWalk", canWalk);
    v("miniMapInfo", miniMapInfo);
  }

  // "[Tile]\npositon:(x, y),tileIndex:n", for logs.
  std::string ToString() const;
};

}  // namespace Quillmere
