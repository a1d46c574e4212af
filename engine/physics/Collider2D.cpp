#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"

namespace engine {

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offset(other.offset), isTrigger(other.isTrigger) {}

Collider2D::~Collider2D() {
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

Vector2 Collider2D::ToWorld(Vector2 local, Vector2 position, Vector2 scale) const {
  return position + Vector2::Scale(offset + local, scale);
}

}  // namespace engine
