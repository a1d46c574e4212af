#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Graphic::Raycast(Vector2 screenPoint) const {
  RectTransform* rt = rectTransform();
  return rt && rt->worldRect().Contains(screenPoint);
}

void Graphic::Reflect(FieldVisitor& f) {
  f("color", color_);
  f("raycastTarget", raycastTarget_);
}

}  // namespace engine
