#pragma once
#include "engine/core/Component.h"

namespace engine {

// Overrides the sizes layout groups and fitters read from its object: each size that is
// zero or more replaces the measured one; ignoreLayout takes the object out of its
// parent's layout group. Lives on its game object.
class LayoutElement : public Component {
  ENGINE_COMPONENT(LayoutElement)

 public:
  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(FieldVisitor& f) override {
    f("ignoreLayout", ignoreLayout);
    f("minWidth", minWidth);
    f("minHeight", minHeight);
    f("preferredWidth", preferredWidth);
    f("preferredHeight", preferredHeight);
    f("flexibleWidth", flexibleWidth);
    f("flexibleHeight", flexibleHeight);
  }
};

}  // namespace engine
