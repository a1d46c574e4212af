/*
 * Setters store local values and mark the subtree stale; nothing is recomputed until a world value
 * is read. A read goes through Refresh, and a stale transform asks its parent for world values
 * first, so the refresh climbs to the nearest ancestor that is up to date. World setters convert
 * into the parent's space and then use the local setters. Hierarchy calls forward to the game
 * object and return null or 0 when there is none.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// An axis scaled to 0 has no inverse; returning 0 maps its points to local 0 instead of spreading
// infinities or NaN.
float SafeInverse(float v) { return v != 0 ? 1.f / v : 0.f; }
}  // namespace

Transform* Transform::parent() const {
  GameObject* go = gameObject();
  return go && go->parent() ? go->parent()->transform() : nullptr;
}

void Transform::SetLocalPosition(Vector3 p) {
  // Writing an equal value returns early, so the cached world values of the whole subtree survive.
  if (p == localPosition_) return;
  localPosition_ = p;
  MarkChanged();
}

void Transform::SetLocalRotation(float degrees) {
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  MarkChanged();
}

void Transform::MarkChanged() {
  cache_.stale = true;
  if (GameObject* go = gameObject())
    for (int i = 0; i < go->childCount(); ++i) go->GetChild(i)->transform()->MarkStale();
}

// A stale transform has only stale transforms below it (refreshing one refreshes its
// parents first), so the walk stops at the first one already stale.
void Transform::MarkStale() {
  if (cache_.stale) return;
  MarkChanged();
}

void Transform::RefreshWorld() const {
  // Must come first: localPosition() is virtual, and an override may return what RefreshDerived
  // works out.
  RefreshDerived();
  Transform* p = parent();
  Vector3 local = localPosition();
  if (p) {
    // For a parent at x = 10, turned 180 degrees and scaled by 2, local x = 1 becomes 2, then -2,
    // then world x = 8.
    cache_.position = p->TransformPoint(local);
    cache_.rotation = p->rotation() + localRotation_;
    cache_.scale = Vector3::Scale(p->lossyScale(), localScale_);
  } else {
    cache_.position = local;
    cache_.rotation = localRotation_;
    cache_.scale = localScale_;
  }
  cache_.stale = false;
}

Vector3 Transform::position() const {
  Refresh();
  return cache_.position;
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  // Where the parent's scale is 0 on an axis, the stored local coordinate is 0 and the requested
  // world one is not reached.
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
  Refresh();
  return cache_.rotation;
}

void Transform::SetRotation(float worldDegrees) {
  Transform* p = parent();
  // World 90 under a parent at 30 stores 60; the difference is not wrapped into a range.
  SetLocalRotation(p ? worldDegrees - p->rotation() : worldDegrees);
}

Vector3 Transform::lossyScale() const {
  Refresh();
  return cache_.scale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 scale = lossyScale();
  Vector2 v = math::Rotate({local.x * scale.x, local.y * scale.y}, rotation());
  Vector3 origin = position();
  return {origin.x + v.x, origin.y + v.y, origin.z + local.z * scale.z};
}

void Transform::TransformPoints(Vector2* points, size_t count) const {
  Refresh();
  const Vector3 scale = cache_.scale, origin = cache_.position;
  const float degrees = cache_.rotation;
  for (size_t i = 0; i < count; ++i) {
    Vector2 v = math::Rotate({points[i].x * scale.x, points[i].y * scale.y}, degrees);
    points[i] = {origin.x + v.x, origin.y + v.y};
  }
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 origin = position();
  Vector3 scale = lossyScale();
  // Undoes TransformPoint in reverse order: shift, then rotation, then scale.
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
  MarkChanged();  // a visitor may have written the fields
}

}  // namespace engine
