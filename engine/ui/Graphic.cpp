/*
 * Answers hit tests, effective alpha and clip rect for a graphic by combining its own rect and
 * colour with what Canvas, Mask and CanvasGroup report for its game object.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Graphic::Raycast(Vector2 screenPoint) const {
  RectTransform* rt = rectTransform();
  // raycastTarget_ is not tested here, so callers filter by it themselves.
  if (!rt || !isActiveAndEnabled() || !rt->worldRect().Contains(screenPoint)) return false;
  // A graphic outside any canvas skips this test and can still be hit.
  if (Canvas* c = canvas(); c && !c->isShown()) return false;
  return Mask::PassesClip(gameObject(), screenPoint) && CanvasGroup::GroupsAllowRaycasts(gameObject());
}

float Graphic::effectiveAlpha() const { return color_.a * CanvasGroup::GroupAlpha(gameObject()); }

bool Graphic::GetClipRect(Rect& out) const { return Mask::ClipRect(gameObject(), out); }

void Graphic::Reflect(FieldVisitor& f) {
  f("color", color_);
  f("raycastTarget", raycastTarget_);
}

}  // namespace engine
