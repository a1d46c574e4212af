#pragma once
#include "engine/core/Component.h"

namespace engine {

// Base of the controls a player operates (buttons, sliders): whether the control
// currently takes input. Lives on the control's game object.
class Selectable : public Component {
  ENGINE_COMPONENT(Selectable)

 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // True when interactable, active and enabled.
  bool IsInteractable() const;

  void Reflect(FieldVisitor& f) override { f("interactable", interactable_); }

 private:
  bool interactable_ = true;
};

}  // namespace engine
