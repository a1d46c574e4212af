#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmere {

// A value bar (health, mana, experience, loading, quiz progress): an image filled to
// value / maximum and an optional "value / maximum" text, filled at once or over a
// short stretch of real time. Sits on the screen that shows it.
class VyrFillBar : public engine::Component {
  ENGINE_COMPONENT(VyrFillBar)

 public:
  engine::Handle<engine::Image> fillImage;
  engine::Handle<engine::Text> fillText;
  float changeDuration = 0.2f;
  bool updateWithAnim = false;
  engine::TweenPtr fillTweener;

  int maxValue() const { return mMaxValue; }
  // Stores the maximum, 0 or below becoming 1; redraws nothing.
  void SetMaxValue(int value) { mMaxValue = value <= 0 ? 1 : value; }
  int value() const { return mValue; }
  // Clamps to 0..maximum and redraws, with animation when updateWithAnim is set.
  void SetValue(int value);

  // Stores both (the value unclamped), stops a running fill and redraws at once.
  void InitVyrFillBar(int maxValue, int value);
  void UpdateBarWithoutAnim();
  void UpdateBarWithAnim();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  void ShowText();
  void StopFill();

  int mMaxValue = 1;
  int mValue = 0;
};

}  // namespace Quillmere
