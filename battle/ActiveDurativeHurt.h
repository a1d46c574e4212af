#pragma once
#include <string>

#include "battle/ActiveSkill.h"
#include "engine/routine/Routine.h"

namespace Quillmere {

// An active skill that hurts the enemy once a second for a number of ticks, unreduced.
class ActiveDurativeHurt : public ActiveSkill {
  ENGINE_COMPONENT(ActiveDurativeHurt)
 public:
  int hurtBase = 0;
  int hurtDuration = 0;
  std::string continuousEffectAnimName;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  void Reflect(engine::FieldVisitor& f) override;

 private:
  engine::RoutineHandle hurtRoutine_;
};

}  // namespace Quillmere
