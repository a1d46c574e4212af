/*
 * Collects objects whose layout may have changed and lays each affected tree out once when
 * RebuildCanvases runs. A mark is moved up to the outermost object of its chain of layout groups
 * and kept as a handle until then. While rebuilding_ is set, Current returns null, so changes made
 * by the layouts themselves add no marks. ForceRebuildLayoutImmediate skips the queue but sets the
 * same flag.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool HasEnabledGroup(const GameObject* go) {
  for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
    if (g->enabled()) return true;
  return false;
}

bool HasEnabledLayout(const GameObject* go) {
  if (HasEnabledGroup(go)) return true;
  for (ContentSizeFitter* f : go->GetComponents<ContentSizeFitter>())
    if (f->enabled()) return true;
  return false;
}

bool IsRect(const GameObject* go) { return go && dynamic_cast<RectTransform*>(go->transform()); }

// The outermost object of the chain of layout groups above go.
GameObject* LayoutRoot(GameObject* go) {
  while (go->parent() && HasEnabledGroup(go->parent())) go = go->parent();
  return go;
}

// Works from the top down, since children are laid out in the rect their parent has just given
// them. Fitters run before the groups on the same object, so the groups see the fitted size.
void Apply(GameObject* go, int axis) {
  if (!go->activeInHierarchy() || go->isDestroying()) return;
  for (ContentSizeFitter* fitter : go->GetComponents<ContentSizeFitter>())
    if (fitter->enabled()) fitter->SetLayout(axis);
  for (LayoutGroup* group : go->GetComponents<LayoutGroup>())
    if (group->enabled()) group->SetLayout(axis);
  for (int i = 0; i < go->childCount(); ++i) Apply(go->GetChild(i), axis);
}

// The whole tree gets its widths before any heights, because heights may depend on widths, as in a
// flexible grid.
void Rebuild(GameObject* root) {
  Apply(root, 0);
  Apply(root, 1);
}

// Starts at the parent, so a root in the set does not count as below itself.
bool Below(const GameObject* go, const std::unordered_set<const GameObject*>& roots) {
  for (const GameObject* g = go->parent(); g; g = g->parent())
    if (roots.count(g)) return true;
  return false;
}
}  // namespace

LayoutRebuilder* LayoutRebuilder::Current() {
  Engine* e = Engine::Current();
  LayoutRebuilder* r = e ? &e->layout() : nullptr;
  return r && !r->rebuilding_ ? r : nullptr;
}

// The same root may be queued repeatedly; RebuildCanvases drops the duplicates.
void LayoutRebuilder::Mark(GameObject* go) { dirty_.emplace_back(LayoutRoot(go)); }

void LayoutRebuilder::MarkObject(GameObject* go) {
  LayoutRebuilder* r = Current();
  if (!r || !IsRect(go) || !go->scene()) return;
  // Objects with no enabled layout of their own and no group on the parent affect no layout and
  // are skipped.
  if (HasEnabledLayout(go) || (go->parent() && HasEnabledGroup(go->parent()))) r->Mark(go);
}

void LayoutRebuilder::MarkSubtree(GameObject* go) {
  LayoutRebuilder* r = Current();
  if (!r || !IsRect(go) || !go->scene()) return;
  MarkObject(go);
  // Finds groups below go by climbing from each registered one. The climb starts at the parent
  // because MarkObject has already dealt with go itself.
  for (Component* c : go->scene()->Registered(ComponentKind::Layout))
    for (const GameObject* g = c->gameObject()->parent(); g; g = g->parent())
      if (g == go) {
        r->Mark(c->gameObject());
        break;
      }
}

// Unlike MarkObject, ignores layouts on go itself: where an object sits matters just to the group
// on its parent.
void LayoutRebuilder::MarkPlacement(GameObject* go) {
  LayoutRebuilder* r = Current();
  if (r && go && go->scene() && go->parent() && IsRect(go) && HasEnabledGroup(go->parent())) r->Mark(go);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (rect && rect->gameObject()) MarkSubtree(rect->gameObject());
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect || !rect->gameObject()) return;
  GameObject* root = rect->gameObject();
  while (root->parent() && HasEnabledGroup(root->parent())) root = root->parent();
  Engine* e = Engine::Current();
  LayoutRebuilder* owner = e ? &e->layout() : nullptr;
  // The old value is restored rather than cleared, so a call made during a running rebuild does
  // not let marks through too early.
  bool was = owner && owner->rebuilding_;
  if (owner) owner->rebuilding_ = true;
  Rebuild(root);
  if (owner) owner->rebuilding_ = was;
}

void LayoutRebuilder::RebuildCanvases(Scene& scene) {
  // Root canvases follow the screen; the rect setters mark only what really changed.
  std::vector<Handle<Canvas>> roots;
  for (Component* c : scene.Registered(ComponentKind::Canvas)) {
    auto* canvas = static_cast<Canvas*>(c);
    // If an object carries several canvases, just the one GetComponent returns is updated. Handles
    // are collected first, so a canvas that goes away during the updates is skipped.
    if (canvas->isRootCanvas() && canvas->GetComponent<Canvas>() == canvas) roots.emplace_back(canvas);
  }
  for (const Handle<Canvas>& h : roots)
    if (Canvas* canvas = h.Get()) canvas->UpdateRootRect();
  // Tested after the root rects are updated, so marks from a changed screen size are handled in
  // this same call.
  if (dirty_.empty()) return;

  std::vector<HandleBase> marked;
  marked.swap(dirty_);
  std::unordered_set<const GameObject*> set;
  std::vector<GameObject*> order;
  // Objects destroyed since they were marked resolve to null and drop out. The vector keeps the
  // marking order, which the set does not.
  for (const HandleBase& h : marked) {
    auto* go = static_cast<GameObject*>(h.GetObject());
    if (go && set.insert(go).second) order.push_back(go);
  }
  rebuilding_ = true;
  // Rebuilding a root already descends into its children: with A and its descendant B both marked,
  // just A is rebuilt here.
  for (GameObject* go : order)
    if (!Below(go, set)) Rebuild(go);
  rebuilding_ = false;
}

}  // namespace engine
