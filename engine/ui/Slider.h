#pragma once
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A left-to-right slider: a value between minValue and maxValue (optionally whole
// numbers), shown by stretching the fill rect and placing the handle rect by anchors
// inside their parents. Pressing or dragging sets the value from the pointer's position
// across the handle's parent rect (else the fill's parent, else the slider's own rect).
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
  ENGINE_COMPONENT(Slider)

 public:
  float minValue() const { return minValue_; }
  void SetMinValue(float v);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  float value() const { return value_; }
  // Clamps (and rounds, for whole numbers), redraws, and tells listeners when it changed.
  void SetValue(float v);
  // The value as a fraction of the range; 0 for an empty range.
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);

  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* rect);

  UIEvent<float> onValueChanged;

  void OnEnable() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void Reflect(FieldVisitor& f) override;

 private:
  float Constrain(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& eventData);

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  Handle<RectTransform> fillRect_;
  Handle<RectTransform> handleRect_;
};

}  // namespace engine
