#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "foundation/VyrFillBar.h"
#include "foundation/CallBack.h"

namespace Quillmere {

// The horizontal slider of the volume setting: a handle on a track (whose left end is
// its position) over a fill bar, set by pressing, dragging the handle or releasing; it
// reports the pointer's fraction of the track. Sits on the settings screen.
class VyrSlider : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IDragHandler {
  ENGINE_COMPONENT(VyrSlider)

 public:
  int maxNum = 100;
  engine::Handle<engine::RectTransform> handler;
  engine::Handle<engine::RectTransform> slider;
  engine::Handle<VyrFillBar> fillBar;
  CallBackWithFloat valueChangeCallBack;
  float pixelScalerInWidth = 1;
  bool clickInsideHandler = false;
  float handlerRectMaxX = 0;
  float handlerRectMinX = 0;

  void InitVyrSlider(CallBackWithFloat callBack) { valueChangeCallBack = std::move(callBack); }
  int value() const { return mValue; }
  // Moves the handle to the value's share of the track and sets the fill bar.
  void SetValue(int value);

  void Awake() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void Reflect(engine::FieldVisitor& f) override;

 private:
  // The pointer's share of the track, not limited to 0..1.
  float FractionAt(engine::Vector2 screenPoint) const;
  float TrackWidth() const;
  float TrackLeft() const;

  int mValue = 0;
};

}  // namespace Quillmere
