#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A polyline collider through `points` (local space, shifted by the offset and scaled by
// the transform). It has no inside: a box touches it only where the box crosses one of
// its segments. Fewer than two points make no shape.
class EdgeCollider2D : public Collider2D {
  ENGINE_COMPONENT(EdgeCollider2D)

 public:
  bool BuildWorldShape(std::vector<Vector2>& points, WorldShape2D& out) const override;
  void Reflect(FieldVisitor& f) override;

  std::vector<Vector2> points;
};

}  // namespace engine
