/*
 * Answers how large an object wants to be along one axis, judging by the components on it. The
 * public getters hand a kind and an axis to Size, which lets a LayoutElement decide first and
 * otherwise turns to Measured. Nothing is kept between calls, so each one looks the components up
 * again.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
enum class Kind { Min, Preferred, Flexible };

template <class T>
T* Enabled(const GameObject* go) {
  // A disabled component is passed over in favour of a later enabled one of the same type.
  for (T* c : go->GetComponents<T>())
    if (c->enabled()) return c;
  return nullptr;
}

float Measured(const GameObject* go, Kind kind, int axis) {
  // A group answers for all three kinds, so a Text or Image beside it is not measured.
  if (LayoutGroup* group = Enabled<LayoutGroup>(go)) {
    float min, pref, flex;
    group->CalculateLayoutInput(axis, min, pref, flex);
    return kind == Kind::Min ? min : kind == Kind::Preferred ? pref : flex;
  }
  if (kind != Kind::Preferred) return 0;
  if (Text* text = Enabled<Text>(go)) return axis == 0 ? text->preferredWidth() : text->preferredHeight();
  if (Image* image = Enabled<Image>(go); image && IsUsable(image->sprite()))
    return axis == 0 ? image->sprite()->rect.width : image->sprite()->rect.height;
  return 0;
}

float Size(const RectTransform* rect, Kind kind, int axis) {
  if (!rect || !rect->gameObject()) return 0;
  const GameObject* go = rect->gameObject();
  if (LayoutElement* e = Enabled<LayoutElement>(go)) {
    float v = kind == Kind::Min        ? (axis == 0 ? e->minWidth : e->minHeight)
              : kind == Kind::Preferred ? (axis == 0 ? e->preferredWidth : e->preferredHeight)
                                        : (axis == 0 ? e->flexibleWidth : e->flexibleHeight);
    // A negative value counts as unset and falls through to measuring; 0 is a real setting and
    // hides the measured size.
    if (v >= 0) return v;
  }
  return Measured(go, kind, axis);
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) { return Size(rect, Kind::Min, axis); }

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  // With a min of 120 and a text measuring 80, the result is 120.
  return std::max(Size(rect, Kind::Min, axis), Size(rect, Kind::Preferred, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return Size(rect, Kind::Flexible, axis);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  if (!rect || !rect->gameObject()) return true;
  LayoutElement* e = Enabled<LayoutElement>(rect->gameObject());
  return e && e->ignoreLayout;
}

}  // namespace engine
