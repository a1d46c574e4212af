#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
float SafeInverse(float v) { return v != 0 ? 1.f / v : 0.f; }
}  // namespace

Transform* Transform::parent() const {
  GameObject* go = gameObject();
  return go && go->parent() ? go->parent()->transform() : nullptr;
}

Vector3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
  Transform* p = parent();
  localRotation_ = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vector3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 scale = lossyScale();
  Vector2 v = math::Rotate({local.x * scale.x, local.y * scale.y}, rotation());
  Vector3 origin = position();
  return {origin.x + v.x, origin.y + v.y, origin.z + local.z * scale.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 origin = position();
  Vector3 scale = lossyScale();
  Vector2 v = math::Rotate({world.x - origin.x, world.y - origin.y}, -rotation());
  return {v.x * SafeInverse(scale.x), v.y * SafeInverse(scale.y), (world.z - origin.z) * SafeInverse(scale.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (GameObject* go = gameObject()) go->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject() ? gameObject()->childCount() : 0; }

Transform* Transform::GetChild(int index) const {
  GameObject* child = gameObject() ? gameObject()->GetChild(index) : nullptr;
  return child ? child->transform() : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
  GameObject* found = gameObject() ? gameObject()->FindChild(path) : nullptr;
  return found ? found->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject() ? gameObject()->GetSiblingIndex() : 0; }
void Transform::SetSiblingIndex(int index) {
  if (gameObject()) gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::Reflect(FieldVisitor& f) {
  f("localPosition", localPosition_);
  f("localRotation", localRotation_);
  f("localScale", localScale_);
}

}  // namespace engine
