#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Placement of a game object: local position, rotation about z (degrees) and scale,
// with world values derived through the parent chain. World values are cached and
// recomputed only after something above or here changed (every change marks the subtree
// below stale). The hierarchy itself is owned by GameObject; the hierarchy calls here
// forward to it.
class Transform : public Component {
  ENGINE_COMPONENT(Transform)

 public:
  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 p);
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  // TransformPoint for many points of the plane at once, in place.
  void TransformPoints(Vector2* points, size_t count) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // Finds a child by name or by a relative path "a/b", inactive children included.
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();

  void Reflect(FieldVisitor& f) override;

  // Marks the derived values of this transform and everything under it stale; the
  // hierarchy calls it when the object moves to another parent.
  void MarkChanged();

 protected:
  // Recomputes what a subclass derives from the parent (a rect), before the world values.
  virtual void RefreshDerived() const {}
  // Brings the cached values up to date.
  void Refresh() const {
    if (cache_.stale) RefreshWorld();
  }

  Vector3 localPosition_{};
  float localRotation_ = 0;
  Vector3 localScale_{1, 1, 1};

 private:
  void RefreshWorld() const;
  void MarkStale();

  // Derived values; a copy starts stale.
  struct Cache {
    Cache() = default;
    Cache(const Cache&) {}
    Cache& operator=(const Cache&) {
      stale = true;
      return *this;
    }
    Vector3 position;
    float rotation = 0;
    Vector3 scale{1, 1, 1};
    bool stale = true;
  };
  mutable Cache cache_;
};

}  // namespace engine
