#pragma once
#include "battle/TriggeredPassiveSkill.h"
#include "engine/routine/Routine.h"

namespace Quillmere {

// A triggered skill: a landed attack may start a damage over time on the enemy; the fight's
// end stops it.
class DurativeHurt : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(DurativeHurt)
 public:
  int duration = 0;
  float triggerProbability = 0;
  int durativeHurtBase = 0;
  int extraHurtBase = 0;

  void HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  void FightEndTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  void Reflect(engine::FieldVisitor& f) override;

 private:
  engine::RoutineHandle hurtRoutine_;
};

// The ticks of a damage over time, a routine of the skill's object: one at once, then one a
// second, while the target lives; with effectsEachTick the skill's effects play at each tick,
// and with redraw the target's status plane is redrawn after each.
engine::Routine DurativeHurtTicks(Skill* skill, BattleAgentController* self, BattleAgentController* enemy, int hurt,
                                  int ticks, bool effectsEachTick = true, bool redraw = true);

}  // namespace Quillmere
