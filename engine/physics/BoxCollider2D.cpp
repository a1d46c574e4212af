#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool BoxCollider2D::BuildWorldShape(std::vector<Vector2>&, WorldShape2D& out) const {
  const Transform* t = transform();
  if (!t) return false;
  Vector2 scale = t->lossyScale();
  Vector2 center = ToWorld({}, t->position(), scale);
  Vector2 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
  out.kind = WorldShape2D::Kind::Box;
  out.min = center - half;
  out.max = center + half;
  out.firstPoint = out.pointCount = 0;
  return true;
}

void BoxCollider2D::Reflect(FieldVisitor& f) {
  Collider2D::Reflect(f);
  f("size", size);
}

}  // namespace engine
