#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/WorldShape2D.h"

namespace engine {

class Physics2D;

// Abstract base of the 2D colliders. Its object's world transform places the shape
// (position, rotation about z, lossy scale), `offset` shifts it in local space, and the
// object's layer is the collider's layer.
// Contacts and line casts see it while it is enabled on an active object. It joins
// the current engine's physics when it awakes and leaves when it is destroyed.
class Collider2D : public Component {
 public:
  Collider2D() = default;
  // A copy keeps the fields; it joins the physics on its own when it awakes.
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  // Appends the current world shape (polyline points go to points); false when there is
  // no shape, such as an edge of fewer than two points.
  virtual bool BuildWorldShape(std::vector<Vector2>& points, WorldShape2D& out) const = 0;

  void Awake() final;
  void OnDestroy() final;
  void Reflect(FieldVisitor& f) override;

  Vector2 offset{};
  bool isTrigger = false;

 protected:
  // Where the object's transform puts the shape this frame.
  struct Placement {
    Vector2 position;
    float degrees;
    Vector2 scale;
  };
  Placement PlacementNow() const;
  // The world point of a local point of the shape.
  Vector2 ToWorld(Vector2 local, const Placement& at) const;

 private:
  friend class Physics2D;
  Physics2D* physics_ = nullptr;
  uint32_t id_ = 0;
  size_t registryIndex_ = static_cast<size_t>(-1);
};

}  // namespace engine
