/*
 * Works out the combined alpha, interaction and raycast state of a UI object from the groups on it
 * and above it. The three static queries share the ForEachGroup walk, and the return value of
 * their visitors decides whether it goes on. No result is cached, so a changed group counts from
 * the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UIFields.h"

namespace engine {

namespace {
// Calls visit for each enabled group from go upward, until visit returns false or a
// group ignores its parents.
template <class F>
void ForEachGroup(const GameObject* go, F visit) {
  for (const GameObject* g = go; g; g = g->parent()) {
    bool stop = false;
    for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!visit(*group)) return;
      // Takes effect only after the whole object is visited, so a second group beside this one
      // still counts.
      stop = stop || group->ignoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

void CanvasGroup::SetAlpha(float a) { alpha_ = math::Clamp01(a); }

float CanvasGroup::GroupAlpha(const GameObject* go) {
  float alpha = 1;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    // A group of 0.5 inside a group of 0.5 yields 0.25.
    alpha *= g.alpha_;
    return true;
  });
  return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
  bool allowed = true;
  // The assigned value is also the return value, so the first group that refuses ends the walk.
  ForEachGroup(go, [&](const CanvasGroup& g) { return allowed = g.interactable_; });
  return allowed;
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject* go) {
  bool allowed = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts_; });
  return allowed;
}

void CanvasGroup::Reflect(FieldVisitor& f) {
  ui_fields::Clamped(f, "CanvasGroup", "alpha", alpha_, 0, 1);
  f("interactable", interactable_);
  f("blocksRaycasts", blocksRaycasts_);
  f("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace engine
