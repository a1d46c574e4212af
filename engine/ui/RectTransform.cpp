/*
 * Turns anchors, pivot, offset and size delta into a rectangle and a local position inside the
 * parent's rect. Setters store a field, call MarkChanged and then tell LayoutRebuilder: a change
 * of size marks the whole subtree, a mere move only the placement. Sizes are worked out later, in
 * RefreshDerived, when a reader such as rect() calls Refresh. Under a parent that is not a
 * RectTransform, the parent size and the anchor point both count as zero.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

Vector2 RectTransform::ParentSize() const {
  auto* p = dynamic_cast<RectTransform*>(parent());
  if (!p) return {};
  Rect r = p->rect();
  return {r.width, r.height};
}

Vector2 RectTransform::AnchorReference() const {
  auto* p = dynamic_cast<RectTransform*>(parent());
  if (!p) return {};
  Rect r = p->rect();
  // Where the anchors differ, the pivot picks the point between them: anchors 0.2 and 0.6 with
  // pivot 0.5 give 0.4 of the parent's extent.
  Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return {r.x + r.width * a.x, r.y + r.height * a.y};
}

void RectTransform::Resize(Vector2& field, Vector2 v) {
  // Setting an equal value must stay free of marks, or layout code that writes the same sizes
  // again would keep causing work.
  if (field == v) return;
  field = v;
  MarkChanged();
  LayoutRebuilder::MarkSubtree(gameObject());
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  if (v == anchoredPosition_) return;
  anchoredPosition_ = v;
  MarkChanged();
  LayoutRebuilder::MarkPlacement(gameObject());
}

void RectTransform::RefreshDerived() const {
  // In a parent 200 wide, anchors 0.25 and 0.75 with a delta of 20 give 200 * 0.5 + 20 = 120; with
  // pivot 0.5 the rect then starts at x = -60.
  Vector2 size = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
  rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  Refresh();
  return rect_;
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  Rect r = rect();
  out[0] = TransformPoint({r.xMin(), r.yMin(), 0});
  out[1] = TransformPoint({r.xMin(), r.yMax(), 0});
  out[2] = TransformPoint({r.xMax(), r.yMax(), 0});
  out[3] = TransformPoint({r.xMax(), r.yMin(), 0});
}

Rect RectTransform::worldRect() const {
  Vector3 c[4];
  GetWorldCorners(c);
  return math::BoundingRect(c, c + 4);
}

Vector3 RectTransform::localPosition() const {
  Vector2 p = AnchorReference() + anchoredPosition_;
  return {p.x, p.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  // The inverse of localPosition(): the anchor point is taken off again, so only the offset is
  // stored and x and y keep following the parent's rect.
  Vector2 anchored = Vector2{p.x, p.y} - AnchorReference();
  if (anchored == anchoredPosition_ && p.z == localPosition_.z) return;
  anchoredPosition_ = anchored;
  localPosition_.z = p.z;
  MarkChanged();
  LayoutRebuilder::MarkPlacement(gameObject());
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  // Axis lists Horizontal first, so the cast yields the 0 for x and 1 for y that At expects.
  int a = static_cast<int>(axis);
  Vector2 delta = sizeDelta_;
  // Solves the size formula of RefreshDerived for the delta: 150 wide in a parent of 200 with
  // anchors 0 and 1 needs -50. The parent's present size is used, so a stretched rect still
  // changes when the parent does later.
  At(delta, a) = size - At(ParentSize(), a) * (At(anchorMax_, a) - At(anchorMin_, a));
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.f : 0.f;
  At(anchorMin_, a) = anchor;
  At(anchorMax_, a) = anchor;
  At(sizeDelta_, a) = size;
  float pivot = At(pivot_, a);
  // The offset leads to the pivot, not to the edge. For Right with inset 10, size 50 and pivot 0.5
  // it is -10 - 25 = -35, which puts the rect's right side 10 inside the parent's.
  At(anchoredPosition_, a) = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
  MarkChanged();
  LayoutRebuilder::MarkSubtree(gameObject());
}

void RectTransform::Reflect(FieldVisitor& f) {
  f("anchorMin", anchorMin_);
  f("anchorMax", anchorMax_);
  f("anchoredPosition", anchoredPosition_);
  f("sizeDelta", sizeDelta_);
  f("pivot", pivot_);
  f("localRotation", localRotation_);
  f("localScale", localScale_);
  MarkChanged();  // a visitor may have written the fields
}

}  // namespace engine
