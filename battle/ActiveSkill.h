#pragma once
#include <string>

#include "battle/Skill.h"

namespace Quillmere {

enum class ActiveSkillStatus { None = 0, Waiting = 1, Cooling = 2 };

// A skill the agent uses in a fight through a role animation, the plain attack among
// them; its effect lands at the animation's "hit" key frame.
class ActiveSkill : public Skill {
  ENGINE_COMPONENT(ActiveSkill)
 public:
  std::string selfRoleAnimName;
  float skillCoolenTime = 0;
  int coolenPercentage = 0;
  ActiveSkillStatus skillStatus = ActiveSkillStatus::None;
  int manaConsume = 0;

  ActiveSkill() { skillType = SkillType::Active; }

  void AffectAgents(BattleAgentController* self, BattleAgentController* enemy) override {
    ExcuteActiveSkillLogic(self, enemy);
  }
  virtual void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
    (void)self;
    (void)enemy;
  }
  // Plays the self effect once on self and the enemy effect once on enemy (empty names: none).
  void SetEffectAnims(BattleAgentController* self, BattleAgentController* enemy);

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
