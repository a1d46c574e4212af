/*
 * Draws a whole number as an image fill and a "value / maximum" text. Setting a value stores it
 * first and then redraws from the stored pair, either at once or through a tween kept in
 * fillTweener, so that a later redraw can stop it.
 */
#include "foundation/VyrFillBar.h"

#include <algorithm>
#include <string>

#include "engine/tween/TweenShortcuts.h"

namespace Quillmere {

void VyrFillBar::Reflect(engine::FieldVisitor& f) {
  f("fillImage", fillImage);
  f("fillText", fillText);
  f("changeDuration", changeDuration);
  f("updateWithAnim", updateWithAnim);
}

void VyrFillBar::SetValue(int value) {
  mValue = std::clamp(value, 0, mMaxValue);
  if (updateWithAnim)
    UpdateBarWithAnim();
  else
    UpdateBarWithoutAnim();
}

void VyrFillBar::InitVyrFillBar(int maxValue, int value) {
  SetMaxValue(maxValue);
  mValue = value;
  // A tween still running would go on writing its own amounts over the fill drawn below.
  StopFill();
  UpdateBarWithoutAnim();
}

void VyrFillBar::ShowText() {
  if (fillText) fillText->SetText(std::to_string(mValue) + " / " + std::to_string(mMaxValue));
}

void VyrFillBar::StopFill() {
  if (fillTweener) fillTweener->Kill(false);
  fillTweener = nullptr;
}

void VyrFillBar::UpdateBarWithoutAnim() {
  ShowText();
  if (fillImage) fillImage->SetFillAmount(static_cast<float>(mValue) / static_cast<float>(mMaxValue));
}

void VyrFillBar::UpdateBarWithAnim() {
  ShowText();
  StopFill();
  engine::Image* image = fillImage.Get();
  if (!image) return;
  float target = static_cast<float>(mValue) / static_cast<float>(mMaxValue);
  // Both lambdas test this handle on each call, so a tween that finds the image gone reads 0 and
  // writes nothing.
  engine::Handle<engine::Image> handle = image;
  fillTweener = engine::DoFloat(
                    image, [handle] { return handle ? handle->fillAmount() : 0.f; },
                    [handle](float v) {
                      if (handle) handle->SetFillAmount(v);
                    },
                    target, changeDuration)
                    ->SetUpdate(true);
}

}  // namespace Quillmere
