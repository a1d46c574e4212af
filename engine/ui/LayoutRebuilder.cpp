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

void RebuildRootCanvases(GameObject* go) {
  if (!go->activeInHierarchy()) return;
  if (Canvas* c = go->GetComponent<Canvas>(); c && c->enabled() && c->isRootCanvas()) {
    c->UpdateRootRect();
    Rebuild(go);
    return;
  }
  for (int i = 0; i < go->childCount(); ++i) RebuildRootCanvases(go->GetChild(i));
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect || !rect->gameObject()) return;
  GameObject* root = rect->gameObject();
  while (root->parent() && HasEnabledGroup(root->parent())) root = root->parent();
  Rebuild(root);
}

void LayoutRebuilder::RebuildCanvases(Scene& scene) {
  for (size_t i = 0; i < scene.roots().size(); ++i) RebuildRootCanvases(scene.roots()[i].get());
}

}  // namespace engine
