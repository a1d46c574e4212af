#pragma once
#include "battle/Skill.h"

namespace Quillmere {

class BattleAgentController;

// A skill that lays its effect on its agent's current properties in every recompute.
class PermanentPassiveSkill : public Skill {
  ENGINE_COMPONENT(PermanentPassiveSkill)
 public:
  float skillSourceValue = 0;

  PermanentPassiveSkill() { skillType = SkillType::PermanentPassive; }
  // Adds the skill's level-scaled amounts to self's agent through its clamping setters;
  // enemy may be null.
  void AffectAgents(BattleAgentController* self, BattleAgentController* enemy) override {
    ExcutePermanentPassiveSkillLogic(self, enemy);
  }
  virtual void ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
    (void)self;
    (void)enemy;
  }

  void Reflect(engine::FieldVisitor& f) override {
    Skill::Reflect(f);
    f("skillSourceValue", skillSourceValue);
  }
};

}  // namespace Quillmere
