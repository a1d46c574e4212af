#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class RectTransform;

// Space kept free inside a rect's edges, in layout units.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  // Summed in float: the sides come from files and may be as large as an int allows.
  float horizontal() const { return static_cast<float>(left) + static_cast<float>(right); }
  float vertical() const { return static_cast<float>(top) + static_cast<float>(bottom); }
};

// Base of the layout groups: places the active children of its object inside its rect,
// leaving the padding free and aligning what does not fill the space by childAlignment.
// Axis 0 is horizontal, 1 vertical; the LayoutRebuilder lays out horizontally first.
// Lives on its game object.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The min, preferred and flexible size of the group's content along an axis.
  virtual void CalculateLayoutInput(int axis, float& min, float& preferred, float& flexible) const = 0;
  // Sizes and places the children along an axis.
  virtual void SetLayout(int axis) = 0;

  void Reflect(FieldVisitor& f) override;
  uint32_t RegistryKinds() const override { return KindBit(ComponentKind::Layout); }

 protected:
  RectTransform* rect() const;
  // Children taking part: active, with a rect transform, not ignoring layout.
  std::vector<RectTransform*> rectChildren() const;
  float rectSize(int axis) const;
  float AlignmentOnAxis(int axis) const;
  // Where content of the given size (padding excluded) starts along an axis.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Anchors the child to the top-left and puts it pos from that corner; size < 0 keeps its size.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);
};

}  // namespace engine
