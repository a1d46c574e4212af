#pragma once
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture (an atlas cell) with its pivot, its size in world units
// and optional nine-slice borders (left, bottom, right, top in pixels).
class Sprite : public Asset {
 public:
  std::shared_ptr<Texture> texture;
  Rect rect;                      // in texture pixels, y from the top
  Vector2 pivot{0.5f, 0.5f};      // normalised within rect, y up
  float pixelsPerUnit = 32;
  float border[4] = {0, 0, 0, 0};
  Vector2 size() const { return {rect.width, rect.height}; }
};

}  // namespace engine
