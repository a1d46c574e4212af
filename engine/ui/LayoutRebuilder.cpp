#include "engine/ui/LayoutRebuilder.h"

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

void Apply(GameObject* go, int axis) {
  if (!go->activeInHierarchy() || go->isDestroying()) return;
  for (ContentSizeFitter* fitter : go->GetComponents<ContentSizeFitter>())
    if (fitter->enabled()) fitter->SetLayout(axis);
  for (LayoutGroup* group : go->GetComponents<LayoutGroup>())
    if (group->enabled()) group->SetLayout(axis);
  for (int i = 0; i < go->childCount(); ++i) Apply(go->GetChild(i), axis);
}

void Rebuild(GameObject* root) {
  Apply(root, 0);
  Apply(root, 1);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect || !rect->gameObject()) return;
  GameObject* root = rect->gameObject();
  while (root->parent() && HasEnabledGroup(root->parent())) root = root->parent();
  Rebuild(root);
}

// Root canvases come from the component list rather than a walk of every object, most
// of which are world objects far from any canvas.
void LayoutRebuilder::RebuildCanvases(Scene& scene) {
  std::vector<Handle<Canvas>> roots;
  for (Component* c : scene.AllComponents()) {
    Canvas* canvas = c ? canvases_.Cast(c) : nullptr;
    // The first canvas of its object stands for it.
    if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas() && canvas->GetComponent<Canvas>() == canvas)
      roots.emplace_back(canvas);
  }
  for (const Handle<Canvas>& h : roots) {
    Canvas* canvas = h.Get();
    if (!canvas || !canvas->isActiveAndEnabled()) continue;
    canvas->UpdateRootRect();
    Rebuild(canvas->gameObject());
  }
}

}  // namespace engine
