#pragma once
#include "battle/ActiveSkill.h"
#include "battle/HurtType.h"

namespace Quillmere {

// An active skill of fixed damage: physical from its own amount, magical from the
// caster's magic attack; both reduced, neither dodged nor critical.
class FixHurt : public ActiveSkill {
  ENGINE_COMPONENT(FixHurt)
 public:
  HurtType hurtType = HurtType::Physical;
  int fixHurt = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
