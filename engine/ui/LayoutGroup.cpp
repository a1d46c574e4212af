/*
 * Gives layout groups their shared tools: picking the children that take part, turning the
 * alignment into an offset, and writing a child's position and size one axis at a time. Subclasses
 * compute offsets from the top-left corner, and SetChildAlongAxis converts them to anchored
 * positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFields.h"

namespace engine {

RectTransform* LayoutGroup::rect() const { return dynamic_cast<RectTransform*>(transform()); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  GameObject* go = gameObject();
  if (!go) return out;
  for (int i = 0; i < go->childCount(); ++i) {
    GameObject* child = go->GetChild(i);
    // Tests the child's own active flag, so children still count while a parent is inactive.
    if (!child->activeSelf() || child->isDestroying()) continue;
    auto* rt = dynamic_cast<RectTransform*>(child->transform());
    if (rt && !LayoutUtility::IgnoresLayout(rt)) out.push_back(rt);
  }
  return out;
}

float LayoutGroup::rectSize(int axis) const {
  RectTransform* rt = rect();
  if (!rt) return 0;
  Rect r = rt->rect();
  return axis == 0 ? r.width : r.height;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Reads the enum as three rows of three: value 5 is column 2, row 1, giving 1 horizontally and
  // 0.5 vertically.
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  // A 300 wide rect with padding 10 + 10 and content of 200 has 80 left; centred, it starts at 10
  // + 40 = 50. Content that is too large makes this negative and, when centred, sticks out on both
  // sides.
  float surplus = rectSize(axis) - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  if (!child) return;
  // With both anchors on one point, sizeDelta is the child's size itself.
  child->SetAnchorMin({0, 1});
  child->SetAnchorMax({0, 1});
  Vector2 delta = child->sizeDelta();
  Vector2 anchored = child->anchoredPosition();
  Vector2 pivot = child->pivot();
  if (axis == 0) {
    if (size >= 0) delta.x = size;
    // The anchored position is that of the pivot: pos 50, width 100 and pivot 0.5 give 100.
    anchored.x = pos + delta.x * pivot.x;
  } else {
    if (size >= 0) delta.y = size;
    // pos counts downwards but y points up, and the pivot is measured from the bottom: pos 20,
    // height 40 and pivot 0.5 give -40.
    anchored.y = -pos - delta.y * (1 - pivot.y);
  }
  child->SetSizeDelta(delta);
  child->SetAnchoredPosition(anchored);
}

void LayoutGroup::Reflect(FieldVisitor& f) {
  f("paddingLeft", padding.left);
  f("paddingRight", padding.right);
  f("paddingTop", padding.top);
  f("paddingBottom", padding.bottom);
  ui_fields::Enum(f, TypeName(), "childAlignment", childAlignment, 9, TextAnchor::UpperLeft);
}

}  // namespace engine
