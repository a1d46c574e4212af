#pragma once
#include "engine/core/Component.h"

namespace engine {

// Sizes its own rect to the min or preferred size of what is on its object (a layout
// group or a Text), per axis; the LayoutRebuilder applies it. Lives on its game object.
class ContentSizeFitter : public Component {
  ENGINE_COMPONENT(ContentSizeFitter)

 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(int axis);
  void Reflect(FieldVisitor& f) override;
  uint32_t RegistryKinds() const override { return KindBit(ComponentKind::Layout); }
};

}  // namespace engine
