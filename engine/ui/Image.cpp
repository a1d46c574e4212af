/*
 * Computes the geometry of a sprite image: the rect it covers, optionally fitted to the sprite's
 * aspect, and the outline left visible by a partial fill. FilledShape builds on drawRect, so fills
 * follow the fitted rect. Changing the sprite marks the object's layout for rebuilding.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFields.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  LayoutRebuilder::MarkObject(gameObject());  // layouts read the sprite's size
}

namespace {
// Clockwise from the lower left, with y pointing up.
std::vector<Vector2> Corners(const Rect& r) {
  return {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
}

// The point where a ray from the centre of r at the given clockwise angle from straight up
// leaves r.
Vector2 EdgePoint(const Rect& r, float clockwiseDegrees) {
  // Sine gives x and cosine y because the angle starts at straight up: 90 degrees points right.
  float rad = clockwiseDegrees * math::Deg2Rad;
  float dx = std::sin(rad), dy = std::cos(rad);
  float hw = r.width / 2, hh = r.height / 2;
  // Distances along the ray to the vertical and the horizontal sides; the nearer one is where it
  // leaves. A ray parallel to a pair of sides never meets them, so infinity lets the other
  // distance win.
  float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : INFINITY;
  float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : INFINITY;
  float t = std::min(tx, ty);
  Vector2 c = r.center();
  return {c.x + dx * t, c.y + dy * t};
}
}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = math::Clamp01(amount); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !IsUsable(sprite_)) return;
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->rect.width);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->rect.height);
}

Rect Image::drawRect() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  // Empty sizes have no usable aspect and would lead to a division by zero.
  if (!preserveAspect_ || !IsUsable(sprite_) || sprite_->rect.width <= 0 || sprite_->rect.height <= 0 ||
      r.width <= 0 || r.height <= 0)
    return r;
  float spriteAspect = sprite_->rect.width / sprite_->rect.height;
  Vector2 c = r.center();
  float w = r.width, h = r.height;
  // Shrinks the side that is too long: a 200 x 100 rect with a square sprite becomes 100 x 100
  // around the same centre.
  if (w / h > spriteAspect)
    w = h * spriteAspect;
  else
    h = w / spriteAspect;
  return {c.x - w / 2, c.y - h / 2, w, h};
}

std::vector<Vector2> Image::FilledShape() const {
  Rect r = drawRect();
  if (type_ != Type::Filled) return Corners(r);
  // The order of these returns matters: horizontal fills handle a full amount themselves, while a
  // full radial fill becomes a plain rectangle instead of a fan whose end falls back on its start.
  if (fillAmount_ <= 0) return {};
  if (fillMethod_ == FillMethod::Horizontal) return Corners({r.x, r.y, r.width * fillAmount_, r.height});
  if (fillAmount_ >= 1) return Corners(r);
  // Fan from the centre: top middle, every corner passed clockwise, then the end of the arc.
  std::vector<Vector2> fan{r.center(), {r.center().x, r.yMax()}};
  // For a square at 0.25 the arc ends at 90 degrees: the fan is centre, top middle, upper right
  // corner, right middle.
  float end = fillAmount_ * 360;
  float w = r.width, h = r.height;
  // The angles ascend and match the order of corners, which keeps the outline clockwise. In a 200
  // x 100 rect the first corner lies at about 63 degrees.
  float cornerAngles[4] = {std::atan2(w, h) / math::Deg2Rad, 180 - std::atan2(w, h) / math::Deg2Rad,
                           180 + std::atan2(w, h) / math::Deg2Rad, 360 - std::atan2(w, h) / math::Deg2Rad};
  Vector2 corners[4] = {{r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}, {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}};
  // A corner exactly at the end angle is left to EdgePoint, so it is not added twice.
  for (int i = 0; i < 4; ++i)
    if (cornerAngles[i] < end) fan.push_back(corners[i]);
  fan.push_back(EdgePoint(r, end));
  return fan;
}

void Image::Reflect(FieldVisitor& f) {
  Graphic::Reflect(f);
  f("sprite", sprite_);
  // "type" names the component in prefab files, so the image type is "imageType".
  ui_fields::Enum(f, "Image", "imageType", type_, 3, Type::Simple);
  ui_fields::Enum(f, "Image", "fillMethod", fillMethod_, 2, FillMethod::Radial360);
  // The visitor gets the field itself, not SetFillAmount, so the range is passed along here.
  ui_fields::Clamped(f, "Image", "fillAmount", fillAmount_, 0, 1);
  f("preserveAspect", preserveAspect_);
}

}  // namespace engine
