/*
 * Measures and places children along a main axis, where sizes add up, and a cross axis, where the
 * largest child decides. SetLayout reuses CalculateLayoutInput for the main-axis totals, and both
 * take child sizes from GetChildSizes, so measuring and placing agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float RectSize(const RectTransform* rt, int axis) {
  Rect r = rt->rect();
  return axis == 0 ? r.width : r.height;
}
}  // namespace

// A child whose size is not controlled reports its current size as both min and preferred.
// Force-expand still gives it a flexible size of at least 1, so its cell may grow while the child
// does not.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
  if (controls(axis)) {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    min = preferred = RectSize(child, axis);
    flexible = 0;
  }
  if (expands(axis)) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis, float& min, float& preferred,
                                                           float& flexible) const {
  float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  // True for axis 1 in a column and for axis 0 in a row.
  bool alongMain = (axis == 1) == vertical_;
  min = preferred = pad;
  flexible = 0;
  auto children = rectChildren();
  for (RectTransform* child : children) {
    float cMin, cPref, cFlex;
    GetChildSizes(child, axis, cMin, cPref, cFlex);
    if (alongMain) {
      // Adds one spacing per child; the surplus one is taken off after the loop, so 3 children
      // have 2 gaps.
      min += cMin + spacing;
      preferred += cPref + spacing;
      flexible += cFlex;
    } else {
      min = std::max(min, cMin + pad);
      preferred = std::max(preferred, cPref + pad);
      flexible = std::max(flexible, cFlex);
    }
  }
  if (alongMain && !children.empty()) {
    min -= spacing;
    preferred -= spacing;
  }
  // SetLayout divides by preferred minus min, which this keeps from being negative.
  preferred = std::max(min, preferred);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  float size = rectSize(axis);
  bool alongMain = (axis == 1) == vertical_;
  auto children = rectChildren();
  if (!alongMain) {
    float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : children) {
      float cMin, cPref, cFlex;
      GetChildSizes(child, axis, cMin, cPref, cFlex);
      // Flexible children may fill the inner space, others stop at their preferred size. With 180
      // inside the padding, a child of min 50 and preferred 100 gets 180 if flexible, else 100.
      // The inner max calls keep the upper bound from dropping below cMin, which std::clamp
      // requires.
      float required = std::clamp(inner, cMin, cFlex > 0 ? std::max(cMin, size) : std::max(cMin, cPref));
      float start = GetStartOffset(axis, required);
      if (controls(axis))
        SetChildAlongAxis(child, axis, start, required);
      else
        SetChildAlongAxis(child, axis, start + (required - RectSize(child, axis)) * AlignmentOnAxis(axis));
    }
    return;
  }

  float totalMin, totalPref, totalFlex;
  CalculateLayoutInput(axis, totalMin, totalPref, totalFlex);
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexMultiplier = 0;
  float surplus = size - totalPref;
  // Space beyond the preferred total either shifts the whole block by the alignment or, when
  // something is flexible, is shared out: 100 left over with flexible sizes 1 and 3 gives 25 and
  // 75. The padding is subtracted because GetStartOffset adds it again.
  if (surplus > 0) {
    if (totalFlex == 0)
      pos = GetStartOffset(axis, totalPref - (axis == 0 ? padding.horizontal() : padding.vertical()));
    else
      flexMultiplier = surplus / totalFlex;
  }
  // Between the totals, children grow from min to preferred in step: size 150 with totals 100 and
  // 200 gives 0.5. Below the min total it stays 0, so children keep their min and overflow. Equal
  // totals would divide by zero.
  float minMaxLerp = totalMin != totalPref ? std::clamp((size - totalMin) / (totalPref - totalMin), 0.f, 1.f) : 0.f;
  for (RectTransform* child : children) {
    float cMin, cPref, cFlex;
    GetChildSizes(child, axis, cMin, cPref, cFlex);
    float childSize = cMin + (cPref - cMin) * minMaxLerp + cFlex * flexMultiplier;
    if (controls(axis))
      SetChildAlongAxis(child, axis, pos, childSize);
    else
      SetChildAlongAxis(child, axis, pos + (childSize - RectSize(child, axis)) * AlignmentOnAxis(axis));
    // Advances by the cell, not by the child's own size, so an uncontrolled child cannot shift its
    // neighbours.
    pos += childSize + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::Reflect(FieldVisitor& f) {
  LayoutGroup::Reflect(f);
  f("spacing", spacing);
  f("childControlWidth", childControlWidth);
  f("childControlHeight", childControlHeight);
  f("childForceExpandWidth", childForceExpandWidth);
  f("childForceExpandHeight", childForceExpandHeight);
}

}  // namespace engine
