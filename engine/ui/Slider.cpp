/*
 * Keeps a number inside a range and mirrors it into the anchors of the fill and handle rects.
 * Changes to the value or its range go through Set, which constrains the number, stops if it is
 * unchanged, and otherwise stores it, redraws and then calls the listeners. Pointer input is first
 * turned into a fraction of the range. OnEnable constrains too, but without calling listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  // Set skips its redraw when the value still fits, yet the fraction has moved: 5 shows at 0.5 in
  // 0..10 and at 0.25 in 0..20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }

float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0;
  return math::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float fraction) { SetValue(math::Lerp(minValue_, maxValue_, math::Clamp01(fraction))); }

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

void Slider::OnEnable() {
  // Values read from a prefab may lie outside the range.
  value_ = Constrain(value_);
  UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& eventData) { SetFromPointer(eventData); }

void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData); }

void Slider::Reflect(FieldVisitor& f) {
  Selectable::Reflect(f);
  f("minValue", minValue_);
  f("maxValue", maxValue_);
  f("wholeNumbers", wholeNumbers_);
  f("value", value_);
  f("fillRect", fillRect_);
  f("handleRect", handleRect_);
}

float Slider::Constrain(float v) const {
  // If the bounds are crossed, the outer min wins and the result is maxValue_.
  v = std::min(std::max(v, minValue_), maxValue_);
  return wholeNumbers_ ? std::nearbyint(v) : v;
}

void Slider::Set(float v, bool notify) {
  v = Constrain(v);
  // A drag that rounds to the same whole number stops here, so listeners hear only real changes.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  if (RectTransform* fill = fillRect_.Get()) {
    fill->SetAnchorMin({0, fill->anchorMin().y});
    fill->SetAnchorMax({n, fill->anchorMax().y});
  }
  if (RectTransform* handle = handleRect_.Get()) {
    handle->SetAnchorMin({n, handle->anchorMin().y});
    handle->SetAnchorMax({n, handle->anchorMax().y});
  }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  if (eventData.button != 0 || !IsInteractable()) return;
  RectTransform* area = nullptr;
  // The handle is tried first; a part that is unset, or whose parent is not a RectTransform, is
  // passed over.
  for (RectTransform* part : {handleRect_.Get(), fillRect_.Get()})
    if (!area && part) area = dynamic_cast<RectTransform*>(part->parent());
  if (!area) area = dynamic_cast<RectTransform*>(transform());
  if (!area) return;
  Rect r = area->worldRect();
  if (r.width <= 0) return;
  // With a rect starting at x 100 and 200 wide, a pointer at 150 gives 0.25; positions beyond the
  // ends are clamped.
  SetNormalizedValue((eventData.position.x - r.xMin()) / r.width);
}

}  // namespace engine
