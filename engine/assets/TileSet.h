#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

namespace engine {

// An ordered list of sprites of one package used together as map tiles.
class TileSet : public Asset {
 public:
  std::vector<std::shared_ptr<Sprite>> sprites;

  // The sprite of that name, or null.
  std::shared_ptr<Sprite> Find(const std::string& spriteName) const {
    for (auto& s : sprites)
      if (s && s->name() == spriteName) return s;
    return nullptr;
  }
};

}  // namespace engine
