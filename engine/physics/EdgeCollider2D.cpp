/*
 * Turns an edge collider's local points into a world polyline with its bounds.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <algorithm>

namespace engine {

bool EdgeCollider2D::BuildWorldShape(std::vector<Vector2>& buffer, WorldShape2D& out) const {
  if (!transform() || points.size() < 2) return false;
  Placement at = PlacementNow();
  out = {};
  out.kind = WorldShape2D::Kind::Polyline;
  // An index stays valid when the shared buffer reallocates, as a pointer would not.
  out.firstPoint = static_cast<uint32_t>(buffer.size());
  out.pointCount = static_cast<uint32_t>(points.size());
  // Starting from a real point keeps the world origin from being drawn into the bounds.
  out.min = out.max = ToWorld(points.front(), at);
  for (Vector2 local : points) {
    Vector2 p = ToWorld(local, at);
    out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
    out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
    buffer.push_back(p);
  }
  return true;
}

void EdgeCollider2D::Reflect(FieldVisitor& f) {
  Collider2D::Reflect(f);
  f("points", points);
}

}  // namespace engine
