/*
 * Works out where a sprite lies and fills its draw item. LocalQuad sizes the quad and mirrors it
 * about the pivot, and WorldQuad puts it through the transform. worldCorners, bounds and
 * BuildDrawItem all rest on WorldQuad, so they agree on the placement, while size() works
 * separately from the rect and the lossy scale.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

std::array<Vector2, 4> SpriteRenderer::LocalQuad(const Sprite& s, bool flipX, bool flipY, Vector2 offset) {
  // A zero or negative pixelsPerUnit counts as 1, which avoids dividing by zero.
  float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1.f;
  float w = s.rect.width / ppu, h = s.rect.height / ppu;
  float left = -s.pivot.x * w, bottom = -s.pivot.y * h;
  float right = left + w, top = bottom + h;
  if (flipX) {
    // Negating the edges reverses them, so they trade places to keep left below right: -0.5 and
    // 1.5 become -1.5 and 0.5.
    float mirroredLeft = -right;
    right = -left;
    left = mirroredLeft;
  }
  if (flipY) {
    float mirroredBottom = -top;
    top = -bottom;
    bottom = mirroredBottom;
  }
  // The offset is added after the flips, so it moves the pivot and is not mirrored itself.
  return {offset + Vector2{left, bottom}, offset + Vector2{left, top}, offset + Vector2{right, top},
          offset + Vector2{right, bottom}};
}

std::array<Vector2, 4> SpriteRenderer::WorldQuad(const Transform& t, const Sprite* s, bool flipX, bool flipY,
                                                 Vector2 offset) {
  if (!s) {
    Vector2 p = t.TransformPoint(offset);
    return {p, p, p, p};
  }
  auto quad = LocalQuad(*s, flipX, flipY, offset);
  t.TransformPoints(quad.data(), quad.size());
  return quad;
}

Rect SpriteRenderer::BoundsOf(const std::array<Vector2, 4>& c) { return math::BoundingRect(c.begin(), c.end()); }

Vector2 SpriteRenderer::size() const {
  if (!sprite || !transform()) return {};
  float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 1.f;
  Vector3 scale = transform()->lossyScale();
  // The absolute value keeps the size positive when a negative scale mirrors the object.
  return {sprite->rect.width / ppu * std::fabs(scale.x), sprite->rect.height / ppu * std::fabs(scale.y)};
}

std::array<Vector2, 4> SpriteRenderer::worldCorners() const {
  Transform* t = transform();
  return t ? WorldQuad(*t, sprite.get(), flipX, flipY) : std::array<Vector2, 4>{};
}

Rect SpriteRenderer::bounds() const { return BoundsOf(worldCorners()); }

bool SpriteRenderer::BuildDrawItem(const RenderSystem& rs, DrawItem& item) const {
  Transform* t = transform();
  if (!t || !IsUsable(sprite)) return false;
  item.sprite = sprite;
  item.corners = WorldQuad(*t, sprite.get(), flipX, flipY);
  item.color = color;
  item.flipX = flipX;
  item.flipY = flipY;
  // The name is ranked on each call, so a changed layer list or name takes effect in the next
  // frame built.
  item.sortingLayer = rs.SortingLayerRank(sortingLayerName);
  item.sortingOrder = sortingOrder;
  return true;
}

void SpriteRenderer::Reflect(FieldVisitor& f) {
  f("sprite", sprite);
  f("color", color);
  f("flipX", flipX);
  f("flipY", flipY);
  f("sortingOrder", sortingOrder);
  f("sortingLayerName", sortingLayerName);
}

}  // namespace engine
