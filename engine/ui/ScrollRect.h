#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// Scrolls a content rect inside a viewport rect (its own rect when no viewport is set)
// by dragging, with inertia after the release and, for elastic movement, a spring back
// when the content was pulled past its edges. The content is expected to be a child of
// the viewport. The drag handlers are public so game code can forward drags to it.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENGINE_COMPONENT(ScrollRect)

 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* rect);
  RectTransform* viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* rect);
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  // Seconds the spring back takes, roughly.
  float elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  // The share of the speed kept after one second.
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

  // Content speed in pixels per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }

  // 0 at the left/bottom end of the content, 1 at the right/top end.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetAxisNormalizedPosition(0, value); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetAxisNormalizedPosition(1, value); }

  // Called with normalizedPosition whenever the content moved or the rects changed.
  UIEvent<Vector2> onValueChanged;

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Reflect(FieldVisitor& f) override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  RectTransform* viewRect() const;
  Bounds ViewBounds() const;
  // The content's bounds in the viewport's space, widened to the view where it is smaller.
  Bounds ContentBounds() const;
  // How far the content, moved by delta, must move back to lie within its limits.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetAxisNormalizedPosition(int axis, float value);
  Vector2 LocalCursor(Vector2 screenPoint) const;
  void UpdatePrevData();

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  Bounds prevViewBounds_;
  Bounds prevContentBounds_;
};

}  // namespace engine
