#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {

class Transform;

// Draws a sprite at its object's transform in the world. The sprite's size in world units
// is its rect divided by its pixels per unit, times the object's lossy scale. Lives on the
// game object like any component; the render system reads it each frame.
class SpriteRenderer : public Renderable {
  ENGINE_COMPONENT(SpriteRenderer)

 public:
  std::shared_ptr<Sprite> sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
  std::string sortingLayerName;

  // World size of the drawn sprite (zero without a sprite).
  Vector2 size() const;
  // World corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector2, 4> worldCorners() const;
  // Axis-aligned world bounds of the corners; an empty rect at the position without a sprite.
  Rect bounds() const;

  // The sprite's quad in its object's local space (pivot at offset), mirrored about the
  // pivot by the flips; corners in the order above.
  static std::array<Vector2, 4> LocalQuad(const Sprite& sprite, bool flipX, bool flipY, Vector2 offset = {});
  // LocalQuad placed by the transform; all four corners at the position without a sprite.
  static std::array<Vector2, 4> WorldQuad(const Transform& t, const Sprite* sprite, bool flipX, bool flipY,
                                          Vector2 offset = {});
  static Rect BoundsOf(const std::array<Vector2, 4>& corners);

  bool BuildDrawItem(const RenderSystem& renderSystem, DrawItem& item) const override;
  void Reflect(FieldVisitor& f) override;
};

}  // namespace engine
