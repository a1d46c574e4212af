/*
 * Lists the graphics to draw and the raycast targets of each active canvas, and keeps the lists
 * until the scene or its UI version differs from the last build. Rebuild sorts the outermost
 * canvases by hierarchy path, then Collect descends from each, opening a new entry at every nested
 * canvas. One rank counter runs through the whole walk, so ranks can be compared across canvases.
 */
#include "engine/ui/CanvasIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

// Sibling indices from the scene root down to go: comparing two gives hierarchy order.
std::vector<int> PathOf(const GameObject* go) {
  std::vector<int> path;
  for (const GameObject* g = go; g; g = g->parent()) path.push_back(g->GetSiblingIndex());
  // Gathered from go upward, then reversed so that the root's index is compared first: {0, 2}
  // sorts before {1}, and a parent {0} before its child {0, 2}.
  std::reverse(path.begin(), path.end());
  return path;
}

bool UnderAnotherCanvas(const GameObject* go) {
  for (const GameObject* g = go->parent(); g; g = g->parent())
    if (g->GetComponent<Canvas>()) return true;
  return false;
}

void Collect(GameObject* go, size_t entry, int& rank, std::vector<CanvasIndex::Entry>& out) {
  if (!go->activeInHierarchy()) return;
  if (Canvas* canvas = go->GetComponent<Canvas>()) {
    if (!canvas->isActiveAndEnabled()) return;  // a switched-off canvas shows nothing below it
    // The entry is passed on as an index, not a reference, since push_back may reallocate out.
    entry = out.size();
    out.push_back({canvas, {}, {}});
  }
  // One rank per object, with or without graphics; several graphics on one object share it.
  int own = rank++;
  Mask* mask = go->GetComponent<Mask>();
  bool hideOwn = mask && mask->enabled() && !mask->showMaskGraphic();
  for (auto& c : go->components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->enabled()) continue;
    out[entry].raycast.push_back({g, own});
    if (!hideOwn && !go->isDestroying()) out[entry].drawn.push_back(g);
  }
  for (int i = 0; i < go->childCount(); ++i) Collect(go->GetChild(i), entry, rank, out);
}

}  // namespace

const std::vector<CanvasIndex::Entry>& CanvasIndex::Entries(Scene& scene) {
  if (scene_ != &scene || version_ != scene.uiVersion()) Rebuild(scene);
  return entries_;
}

void CanvasIndex::Rebuild(Scene& scene) {
  scene_ = &scene;
  version_ = scene.uiVersion();
  entries_.clear();
  // The outermost canvases, in hierarchy order; everything drawn lies under them.
  std::vector<std::pair<std::vector<int>, GameObject*>> tops;
  for (Component* c : scene.Registered(ComponentKind::Canvas)) {
    GameObject* go = c->gameObject();
    // An object with two canvases is taken once, for the one GetComponent returns.
    if (go->GetComponent<Canvas>() == c && !UnderAnotherCanvas(go)) tops.emplace_back(PathOf(go), go);
  }
  std::sort(tops.begin(), tops.end());
  int rank = 0;
  // The 0 is not used as an entry: each top object has a canvas, so Collect either opens an entry
  // for it or returns.
  for (auto& [path, go] : tops) Collect(go, 0, rank, entries_);
}

}  // namespace engine
