/*
 * Ties a collider's lifetime to the physics registry and maps its local points into the world.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace engine {

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offset(other.offset), isTrigger(other.isTrigger) {}

Collider2D::~Collider2D() {
  // After OnDestroy physics_ is normally null already; this path sends no exits.
  if (physics_) physics_->Unregister(this);
}

void Collider2D::Awake() {
  if (Engine* engine = Engine::Current()) engine->physics().Register(this);
}

void Collider2D::OnDestroy() {
  if (physics_) physics_->OnColliderDestroyed(this);
}

void Collider2D::Reflect(FieldVisitor& f) {
  f("offset", offset);
  f("isTrigger", isTrigger);
}

Collider2D::Placement Collider2D::PlacementNow() const {
  const Transform* t = transform();
  return {t->position(), t->rotation(), t->lossyScale()};
}

Vector2 Collider2D::ToWorld(Vector2 local, const Placement& at) const {
  // Scaling comes before turning: with no offset, (1, 0) at scale 2 and 90 degrees lands at (0, 2)
  // from the position.
  return at.position + WorldShape2D::Rotate(Vector2::Scale(offset + local, at.scale), at.degrees);
}

}  // namespace engine
