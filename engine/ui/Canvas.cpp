/*
 * Fits root canvases to the screen and lists canvases and graphics in draw order. Whether a canvas
 * is a root or is hidden is found by climbing from its object's parent to the canvases above. Both
 * draw-order lists come from the engine's CanvasIndex, with a direct walk for a canvas that has no
 * entry there. UpdateRootRect returns early for nested canvases, so it can be called on any
 * canvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasIndex.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The search starts at the parent, so a canvas does not find itself.
Canvas* CanvasAbove(const GameObject* go) {
  return go && go->parent() ? go->parent()->GetComponentInParent<Canvas>() : nullptr;
}

void CollectGraphics(const GameObject* go, const GameObject* root, std::vector<Graphic*>& out) {
  if (!go->activeInHierarchy() || go->isDestroying()) return;
  // A nested canvas draws its own graphics. The root is exempt, or the walk would end where it
  // starts.
  if (go != root && go->GetComponent<Canvas>()) return;
  Mask* mask = go->GetComponent<Mask>();
  // A hidden mask drops only the graphics on its own object; the children are still walked.
  bool hideOwn = mask && mask->enabled() && !mask->showMaskGraphic();
  if (!hideOwn)
    for (Graphic* g : go->GetComponents<Graphic>())
      if (g->enabled()) out.push_back(g);
  for (int i = 0; i < go->childCount(); ++i) CollectGraphics(go->GetChild(i), root, out);
}
}  // namespace

bool Canvas::isRootCanvas() const { return CanvasAbove(gameObject()) == nullptr; }

bool Canvas::isShown() const {
  if (!isActiveAndEnabled()) return false;
  for (Canvas* c = CanvasAbove(gameObject()); c; c = CanvasAbove(c->gameObject()))
    if (!c->enabled()) return false;
  return true;
}

float Canvas::scaleFactor() const {
  CanvasScaler* scaler = GetComponent<CanvasScaler>();
  return scaler && isRootCanvas() ? scaler->scaleFactor() : 1.f;
}

void Canvas::UpdateRootRect() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  Engine* engine = Engine::Current();
  if (!rt || !engine || !isRootCanvas()) return;
  float s = scaleFactor();
  float w = static_cast<float>(engine->screenWidth()), h = static_cast<float>(engine->screenHeight());
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // A 1080 x 1920 screen at factor 2 gives a rect of 540 x 960 units, which the scale set below
  // brings back to full screen size.
  rt->SetSizeDelta({w / s, h / s});
  rt->SetRotation(0);
  Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.f; };
  // Divides out the parent's scale: with s = 2 under a parent scale of 4 the local scale is 0.5. A
  // zero parent scale gives 0 instead of a division by zero.
  rt->SetLocalScale({div(s, parentScale.x), div(s, parentScale.y), 1});
  rt->SetPosition({w / 2, h / 2, 0});
}

std::vector<Canvas*> Canvas::CanvasesInDrawOrder() {
  std::vector<Canvas*> out;
  Engine* engine = Engine::Current();
  if (!engine) return out;
  for (const CanvasIndex::Entry& e : engine->canvases().Entries(engine->scene()))
    if (e.canvas->isShown()) out.push_back(e.canvas);
  // Stable, because the entries arrive in hierarchy order and canvases with equal sorting orders
  // must keep it.
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
  return out;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
  if (Engine* engine = Engine::Current(); engine && gameObject() && gameObject()->scene() == &engine->scene())
    for (const CanvasIndex::Entry& e : engine->canvases().Entries(engine->scene()))
      if (e.canvas == this) return e.drawn;
  // A canvas that is switched off is not indexed; its objects are walked.
  std::vector<Graphic*> out;
  if (gameObject()) CollectGraphics(gameObject(), gameObject(), out);
  return out;
}

void Canvas::Awake() {
  // UpdateRootRect does nothing without a RectTransform, so one is added first.
  if (gameObject() && !dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
  UpdateRootRect();
}

}  // namespace engine
