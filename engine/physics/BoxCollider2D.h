#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned box collider of `size` (local units, scaled by the transform) centred
// on the object's position plus the offset.
class BoxCollider2D : public Collider2D {
  ENGINE_COMPONENT(BoxCollider2D)

 public:
  bool BuildWorldShape(std::vector<Vector2>& points, WorldShape2D& out) const override;
  void Reflect(FieldVisitor& f) override;

  Vector2 size{1, 1};
};

}  // namespace engine
