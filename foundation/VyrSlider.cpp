/*
 * Turns pointer positions on a horizontal track into a whole value from a fraction of maxNum, and
 * moves the handle and fill bar to match. A press records the track's limits and whether it hit
 * the handle, and the drags that follow depend on both. Pressing only sets the value, dragging
 * sets it and reports the fraction, and releasing only reports.
 */
#include "foundation/VyrSlider.h"

#include <algorithm>
#include <cmath>

#include "foundation/CommonData.h"

namespace Quillmere {

namespace {
// Toward zero, kept inside the int range.
int TruncToInt(float v) {
  // Casting NaN or an infinity to int is undefined, so these become 0.
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -1e9f, 1e9f));
}
}  // namespace

void VyrSlider::Reflect(engine::FieldVisitor& f) {
  f("maxNum", maxNum);
  f("handler", handler);
  f("slider", slider);
  f("fillBar", fillBar);
}

void VyrSlider::Awake() {
  if (fillBar) fillBar->SetMaxValue(maxNum);
  pixelScalerInWidth = CommonData::scalerToPresetW();
}

float VyrSlider::TrackWidth() const { return slider ? slider->rect().width : 0.f; }
float VyrSlider::TrackLeft() const { return slider ? slider->position().x : 0.f; }

float VyrSlider::FractionAt(engine::Vector2 screenPoint) const {
  float width = TrackWidth();
  // Written as negated comparisons so that NaN is rejected along with zero and negative sizes.
  if (!(width > 0) || !(pixelScalerInWidth > 0)) return 0;
  // With the left end at 50, width 200 and scaler 2, a pointer at 250 gives 200 / 200 / 2 = 0.5,
  // which is value 50 when maxNum is 100.
  return (screenPoint.x - TrackLeft()) / width / pixelScalerInWidth;
}

void VyrSlider::SetValue(int value) {
  float share = maxNum > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(maxNum), 0.f, 1.f) : 0.f;
  if (handler) {
    engine::Vector3 p = handler->localPosition();
    handler->SetLocalPosition({TrackWidth() * share, p.y, p.z});
  }
  // Only the handle's share is limited here; the value is stored as given.
  mValue = value;
  if (fillBar) fillBar->SetValue(value);
}

void VyrSlider::OnPointerDown(engine::PointerEventData& eventData) {
  float scaler = pixelScalerInWidth > 0 ? pixelScalerInWidth : 1;
  handlerRectMinX = TrackLeft() / scaler;
  handlerRectMaxX = handlerRectMinX + TrackWidth();
  if (handler) {
    float distance = std::fabs(eventData.position.x / scaler - handler->position().x / scaler);
    clickInsideHandler = distance <= handler->rect().width / 2;
  } else {
    clickInsideHandler = false;
  }
  SetValue(TruncToInt(FractionAt(eventData.position) * static_cast<float>(maxNum)));
}

void VyrSlider::OnDrag(engine::PointerEventData& eventData) {
  if (!clickInsideHandler) return;
  float scaler = pixelScalerInWidth > 0 ? pixelScalerInWidth : 1;
  float x = eventData.position.x / scaler;
  // The limits are exclusive, so a drag at or beyond either end changes nothing and reports
  // nothing.
  if (!(x > handlerRectMinX && x < handlerRectMaxX)) return;
  float fraction = FractionAt(eventData.position);
  SetValue(TruncToInt(fraction * static_cast<float>(maxNum)));
  if (valueChangeCallBack) valueChangeCallBack(fraction);
}

void VyrSlider::OnPointerUp(engine::PointerEventData& eventData) {
  if (valueChangeCallBack) valueChangeCallBack(FractionAt(eventData.position));
}

}  // namespace Quillmere
