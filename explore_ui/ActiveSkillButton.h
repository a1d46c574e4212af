#pragma once
#include <functional>

#include "engine/anim/Armature.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmere {

class ActiveSkill;
class BattlePlayerController;

using SkillButtonClickCallBack = std::function<void(int)>;

// One button of the fight plane: casts the attached active skill at its index, greys out
// behind a radial cool-down mask and glows while the skill can be cast. It keeps no state
// of its own: the cool-down lives in the skill, so the panel can be rebuilt at any time.
// Pooled by the player's status plane.
class ActiveSkillButton : public engine::Component {
  ENGINE_COMPONENT(ActiveSkillButton)

 public:
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Image> skillIcon;
  engine::Handle<engine::Text> skillName;
  engine::Handle<engine::Text> manaConsume;
  engine::Handle<engine::Image> mask;
  int indexInPanel = 0;
  engine::Handle<ActiveSkill> skill;
  engine::TweenPtr maskTweener;
  engine::Handle<engine::Transform> skillButtonContainer;
  engine::Handle<engine::Armature> validTint;

  void SetUpActiveSkillButton(ActiveSkill* activeSkill, int index, engine::Transform* container);
  void AddListener(SkillButtonClickCallBack cb);
  void UpdateActiveSkillButton(ActiveSkill* activeSkill);
  void Reset();

  // The mask's fill: the part of the cool-down still to run, 0 to 1.
  float maskFill() const;

  void Reflect(engine::FieldVisitor& f) override;

 private:
  void OnPress(const SkillButtonClickCallBack& cb);
  void CoolenFinished(bool resumed);
  void StartMaskTween(float duration, bool resumed);
  void KillMaskTween();
  void SetMask(float fill, bool enabled);
  void SetInteractable(bool on);
  void SetCostColour(bool manaEnough);
  void ShowValidTint(bool show);
  static bool ManaEnough(const ActiveSkill* s);
  static BattlePlayerController* PlayerController();
};

}  // namespace Quillmere
