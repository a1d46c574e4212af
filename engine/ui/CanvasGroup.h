#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and locks a whole subtree of UI at once: its alpha multiplies the alpha of every
// graphic below it (nested groups multiply), and it can make the subtree non-interactable
// or transparent to raycasts. A group with ignoreParentGroups stops the walk upward.
// Lives on its game object.
class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup)

 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  // The product of the alphas of the enabled groups on go and above it.
  static float GroupAlpha(const GameObject* go);
  // False when an enabled group on go or above it is not interactable.
  static bool GroupsAllowInteraction(const GameObject* go);
  // False when an enabled group on go or above it does not block raycasts.
  static bool GroupsAllowRaycasts(const GameObject* go);

  void Reflect(FieldVisitor& f) override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
