#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A box collider of `size` (local units) centred on the offset, placed, turned and scaled
// with its object.
class BoxCollider2D : public Collider2D {
  ENGINE_COMPONENT(BoxCollider2D)

 public:
  bool BuildWorldShape(std::vector<Vector2>& points, WorldShape2D& out) const override;
  void Reflect(FieldVisitor& f) override;

  Vector2 size{1, 1};
};

}  // namespace engine
