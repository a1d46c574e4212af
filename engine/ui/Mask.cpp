/*
 * Works out what masks leave visible by walking from an object up through its parents and
 * intersecting the rects of the enabled masks met on the way, for use as a rect or as a test of
 * one point.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Spans 0..10 and 20..30 give x1 - x0 = -10, held at 0 so that the result reads as empty.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

void Mask::SetShowMaskGraphic(bool on) {
  if (showMaskGraphic_ == on) return;
  showMaskGraphic_ = on;
  if (gameObject() && gameObject()->scene()) gameObject()->scene()->MarkUiChanged();
}

bool Mask::ClipRect(const GameObject* go, Rect& out) {
  bool any = false;
  for (const GameObject* g = go; g; g = g->parent()) {
    Mask* mask = g->GetComponent<Mask>();
    if (!mask || !mask->enabled()) continue;
    auto* rt = dynamic_cast<RectTransform*>(g->transform());
    if (!rt) continue;
    Rect r = rt->worldRect();
    // The first mask sets out and later ones shrink it; with no mask out is never written, so
    // callers must check the result.
    out = any ? Intersect(out, r) : r;
    any = true;
  }
  return any;
}

bool Mask::PassesClip(const GameObject* go, Vector2 screenPoint) {
  Rect clip;
  if (!ClipRect(go, clip)) return true;
  return clip.width > 0 && clip.height > 0 && clip.Contains(screenPoint);
}

}  // namespace engine
