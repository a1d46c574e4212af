#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "model/KVPair.h"

namespace Quillmere {

// One map event of a level file: its type, its cell and its key/value properties.
struct MapAttachedInfoTile {
  std::string type;
  engine::Vector2 position;
  std::vector<KVPair> properties;

  MapAttachedInfoTile() = default;
  MapAttachedInfoTile(std::string t, engine::Vector2 pos, std::vector<KVPair> props)
      : type(std::move(t)), position(pos), properties(std::move(props)) {}

  template <class V> void Fields(V& v) {
    v("type", type);
    v("position", position);
    v("properties", properties);
  }
};

}  // namespace Quillmere
