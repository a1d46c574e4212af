#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Asks the drawer to outline the graphic on the same object (usually a Text) in
// effectColor, offset by effectDistance in local units. Lives on its game object.
class Outline : public Component {
  ENGINE_COMPONENT(Outline)

 public:
  Color effectColor() const { return effectColor_; }
  void SetEffectColor(Color c) { effectColor_ = c; }
  Vector2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 d) { effectDistance_ = d; }

  void Reflect(FieldVisitor& f) override {
    f("effectColor", effectColor_);
    f("effectDistance", effectDistance_);
  }

 private:
  Color effectColor_{0, 0, 0, 0.5f};
  Vector2 effectDistance_{1, -1};
};

}  // namespace engine
