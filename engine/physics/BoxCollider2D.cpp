/*
 * Builds a box collider's world shape from its size, offset and current transform.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::BuildWorldShape(std::vector<Vector2>&, WorldShape2D& out) const {
  if (!transform()) return false;
  Placement at = PlacementNow();
  // Mirroring must not give a negative half size: size 2 at scale -3 gives 3.
  Vector2 half{std::fabs(size.x * at.scale.x) * 0.5f, std::fabs(size.y * at.scale.y) * 0.5f};
  out = WorldShape2D::Box(ToWorld({}, at), half, at.degrees);
  return true;
}

void BoxCollider2D::Reflect(FieldVisitor& f) {
  Collider2D::Reflect(f);
  f("size", size);
}

}  // namespace engine
