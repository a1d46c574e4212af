#pragma once
#include "battle/Skill.h"

namespace Quillmere {

class BattleAgentController;

// A skill that lays its effect on its agent's current properties in every recompute.
class PermanentPassiveSkill : public Skill {
  ENGINE_COMPONENT(PermanentPassiveSkill)
 public:
  PermanentPassiveSkill() { skillType = SkillType::PermanentPassive; }
  // Adds the skill's level-scaled amounts to self's agent through its clamping setters;
  // enemy may be null.
  virtual void AffectAgents(BattleAgentController* self, BattleAgentController* enemy) {
    (void)self;
    (void)enemy;
  }
};

}  // namespace Quillmere
