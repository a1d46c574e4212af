#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

// The transform of a UI object: a rectangle placed by anchors inside the parent's rect,
// an offset from the anchor point and a size delta. Replaces the plain transform when
// added; the game object owns it. World positions of UI objects are screen pixels.
class RectTransform : public Transform {
  ENGINE_COMPONENT(RectTransform)

 public:
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal, Vertical };

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v) { Resize(anchorMin_, v); }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v) { Resize(anchorMax_, v); }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v) { Resize(sizeDelta_, v); }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v) { Resize(pivot_, v); }

  // The rectangle in local units, relative to the pivot.
  Rect rect() const;
  // Corners in world space (screen pixels for UI): bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 out[4]) const;
  // The world-space bounds of the four corners.
  Rect worldRect() const;

  // The local position derives from the anchors inside the parent's rect plus anchoredPosition.
  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 p) override;

  // Sets the size along an axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge and places the rect inset from it with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  void Reflect(FieldVisitor& f) override;

 private:
  // Sets a field that changes the rect's size or its children's placement.
  void Resize(Vector2& field, Vector2 v);
  void RefreshDerived() const override;
  Vector2 ParentSize() const;
  // The point of the parent's local space the anchors and pivot resolve to.
  Vector2 AnchorReference() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
  Vector2 pivot_{0.5f, 0.5f};
  mutable Rect rect_;  // cached with the world values
};

}  // namespace engine
