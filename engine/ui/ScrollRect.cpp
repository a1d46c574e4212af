/*
 * Moves a content rect inside a view by changing its anchored position, from drags, from code or
 * from its own motion. OnBeginDrag records where cursor and content were, OnDrag places the
 * content relative to that, and Update handles inertia, spring back and clamping once the drag is
 * over. CalculateOffset is the shared judge of the edges: it compares view and content bounds,
 * both in the view's local space. Update also compares the current state with the snapshot from
 * UpdatePrevData to measure the drag speed and to decide whether to raise onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content moves when pulled `overStretching` past its edge: less and less
// the further it is pulled, never more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // A pull of 100 in a view of 200 gives 100 * 0.55 / 200 = 0.275, and (1 - 1 / 1.275) * 200 is
  // about 43. The sign follows the pull.
  return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring towards target; updates velocity. dt must be positive.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below from hitting zero when elasticity is set to 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Both sides agree when the step went past the target: from 0 towards 10, an output of 12 is set
  // back to 10 and the velocity becomes 0, so the spring does not swing over.
  if ((originalTo - current > 0) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / dt;
  }
  return output;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* rect) {
  content_ = rect;
  // A fresh snapshot keeps the swap itself from being reported as scrolling by the next Update.
  UpdatePrevData();
}

void ScrollRect::SetViewport(RectTransform* rect) {
  viewport_ = rect;
  UpdatePrevData();
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.Get()) return v;
  // Null when the object has a plain transform; the bounds then come out as zero.
  return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* view = viewRect();
  if (!view) return {};
  Rect r = view->rect();
  return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* view = viewRect();
  RectTransform* content = content_.Get();
  if (!view || !content) return {};
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 hi = -lo;
  for (const Vector3& corner : corners) {
    // Corners go through world space into the view's space, so scale or rotation between the two
    // rects is accounted for.
    Vector2 p = view->InverseTransformPoint(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // A content smaller than the view counts as view-sized, growing away from its pivot.
  Vector2 size = hi - lo;
  Vector2 center = (lo + hi) / 2;
  Vector2 viewSize = ViewBounds().size();
  Vector2 pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = At(viewSize, axis) - At(size, axis);
    if (excess > 0) {
      // Content 0..100 in a view of 200 with pivot 1 has its centre moved from 50 to 0 and becomes
      // -100..100: the end at the pivot stays put and the other one grows.
      At(center, axis) -= excess * (At(pivot, axis) - 0.5f);
      At(size, axis) = At(viewSize, axis);
    }
  }
  return {center - size / 2, center + size / 2};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Bounds view = ViewBounds();
  Bounds content = ContentBounds();
  const bool moves[2] = {horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    if (!moves[axis]) continue;
    // For a view 0..100 and content 0..300, a delta of 20 opens a gap at the low end and gives
    // -20; a delta of -250 leaves the high end at 50 and gives +50. The delta is added without
    // conversion, which fits content that is a direct child of the view.
    float minOffset = At(view.min, axis) - (At(content.min, axis) + At(delta, axis));
    float maxOffset = At(view.max, axis) - (At(content.max, axis) + At(delta, axis));
    if (minOffset < -0.001f)
      At(offset, axis) = minOffset;
    else if (maxOffset > 0.001f)
      At(offset, axis) = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  Vector2 current = content->anchoredPosition();
  // An axis that is switched off keeps its present value, whatever the caller worked out for it.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::normalizedPosition() const {
  Bounds view = ViewBounds();
  Bounds content = ContentBounds();
  Vector2 out;
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = At(content.size(), axis) - At(view.size(), axis);
    // With nothing hidden there is no range to divide by, so the result is just one end or the
    // other.
    if (hidden <= 0.001f)
      At(out, axis) = At(view.min, axis) > At(content.min, axis) ? 1.f : 0.f;
    else
      At(out, axis) = (At(view.min, axis) - At(content.min, axis)) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetAxisNormalizedPosition(0, position.x);
  SetAxisNormalizedPosition(1, position.y);
}

void ScrollRect::SetAxisNormalizedPosition(int axis, float value) {
  RectTransform* content = content_.Get();
  if (!content) return;
  Bounds view = ViewBounds();
  Bounds bounds = ContentBounds();
  float hidden = At(bounds.size(), axis) - At(view.size(), axis);
  // Inverts normalizedPosition: with 200 hidden, a value of 0.25 puts the content's low edge 50
  // below the view's. Values outside 0..1 are not clamped, and the horizontal and vertical
  // switches are not consulted.
  float targetMin = At(view.min, axis) - value * hidden;
  Vector2 anchored = content->anchoredPosition();
  float next = At(anchored, axis) + targetMin - At(bounds.min, axis);
  if (std::fabs(At(anchored, axis) - next) > 0.01f) {
    At(anchored, axis) = next;
    content->SetAnchoredPosition(anchored);
    // Leftover inertia would carry the content away from the place just set.
    At(velocity_, axis) = 0;
  }
}

Vector2 ScrollRect::LocalCursor(Vector2 screenPoint) const {
  RectTransform* view = viewRect();
  // Working in the view's units keeps the content under the finger when the canvas is scaled.
  return view ? Vector2(view->InverseTransformPoint(screenPoint)) : screenPoint;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != 0 || !isActiveAndEnabled() || !content_) return;
  pointerStartLocalCursor_ = LocalCursor(eventData.position);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != 0 || !isActiveAndEnabled() || !content_) return;
  // Measured from the start of the drag rather than from the last event, so rounding and edge
  // corrections do not add up.
  Vector2 position = contentStartPosition_ + (LocalCursor(eventData.position) - pointerStartLocalCursor_);
  // The bounds describe the content where it is now, so the delta is taken from its current
  // position and not from the drag's start.
  Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    Vector2 viewSize = ViewBounds().size();
    // Adding the offset has put the content on its edge; this gives part of the pull back. For a
    // pull of 100 in a view of 200 the offset is -100 and the content rests about 43 past the
    // edge.
    for (int axis = 0; axis < 2; ++axis)
      if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), At(viewSize, axis));
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  // velocity_ is kept, so Update can carry the motion on from here.
  if (eventData.button == 0) dragging_ = false;
}

void ScrollRect::OnEnable() { UpdatePrevData(); }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::Update() {
  RectTransform* content = content_.Get();
  if (!content) return;
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  // dt must be above zero here because SmoothDamp divides by it. A nonzero offset alone is enough
  // to enter, so content at rest outside its limits is still brought back.
  if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 anchored = content->anchoredPosition();
    Vector2 position = anchored;
    for (int axis = 0; axis < 2; ++axis) {
      float& v = At(velocity_, axis);
      if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
        // The target is the position at the edge, and v refers into velocity_, so the spring takes
        // over the speed the content already had.
        At(position, axis) =
            SmoothDamp(At(anchored, axis), At(anchored, axis) + At(offset, axis), v, elasticity_, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia_) {
        // The power makes the decay independent of the frame rate: at 0.135, half a second keeps
        // about 0.37 of the speed, and two such steps keep 0.135.
        v *= std::pow(decelerationRate_, dt);
        // The decay alone would never reach zero, so speeds below 1 are cut off to let the content
        // come to rest.
        if (std::fabs(v) < 1) v = 0;
        At(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) {
      // Stopped at an edge: the content is at rest there.
      Vector2 clamp = CalculateOffset(position - anchored);
      position += clamp;
      for (int axis = 0; axis < 2; ++axis)
        if (At(clamp, axis) != 0) At(velocity_, axis) = 0;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    // prevPosition_ must still be the last frame's, so this comes before the snapshot below.
    // Blending smooths uneven pointer input: at dt = 0.02 a fifth of the new speed is taken in.
    // Holding still drains the velocity, so a late release does not fling the content.
    Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
  }
  if (ViewBounds() != prevViewBounds_ || ContentBounds() != prevContentBounds_ ||
      content->anchoredPosition() != prevPosition_) {
    // Taken before the listeners run, so content moved by a listener differs from the snapshot and
    // is reported on the next Update.
    UpdatePrevData();
    onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::UpdatePrevData() {
  RectTransform* content = content_.Get();
  prevPosition_ = content ? content->anchoredPosition() : Vector2{};
  prevViewBounds_ = ViewBounds();
  prevContentBounds_ = ContentBounds();
}

void ScrollRect::Reflect(FieldVisitor& f) {
  f("content", content_);
  f("viewport", viewport_);
  f("horizontal", horizontal_);
  f("vertical", vertical_);
  f("movementType", movementType_);
  f("elasticity", elasticity_);
  f("inertia", inertia_);
  f("decelerationRate", decelerationRate_);
}

}  // namespace engine
