#pragma once
#include "battle/ActiveSkill.h"

namespace Quillmere {

// Every agent's plain attack and the damage model: dodge, critical hits, armour and
// magic-resist reduction, the damage records and the four attack-time trigger lists.
class NormalAttack : public ActiveSkill {
  ENGINE_COMPONENT(NormalAttack)
 public:
  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;

  // The divisor of a reduced damage: R = defence - attackerDecrease / 2 (at least -50),
  // D = R / 100 + 1.
  static float ReductionDivisor(int defence, int attackerDecrease);
  // base / D truncated toward zero, at least 0.
  static int ReducedHurt(int base, int defence, int attackerDecrease);
};

}  // namespace Quillmere
