#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays children out in a row or a column with spacing between them. When it controls a
// child's size along an axis, the child gets its min to preferred size by the space there
// is, plus a share of any surplus by its flexible size (force-expand counts as at least 1);
// otherwise the child keeps its size and is aligned in its cell.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void CalculateLayoutInput(int axis, float& min, float& preferred, float& flexible) const override;
  void SetLayout(int axis) override;
  void Reflect(FieldVisitor& f) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  void GetChildSizes(const RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
  bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

  bool vertical_;
};

// A column of children, first child at the top.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// A row of children, first child at the left.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup)
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine
