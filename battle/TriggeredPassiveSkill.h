#pragma once
#include <string>

#include "battle/Skill.h"

namespace Quillmere {

// A skill that joins its owner's trigger lists when a fight starts: one entry per trigger
// flag, each bound to the matching callback below.
class TriggeredPassiveSkill : public Skill {
  ENGINE_COMPONENT(TriggeredPassiveSkill)
 public:
  bool beforeFightTrigger = false;
  bool attackTrigger = false;
  bool hitTrigger = false;
  bool beAttackTrigger = false;
  bool beHitTrigger = false;
  bool fightEndTrigger = false;
  std::string statusName;

  TriggeredPassiveSkill() { skillType = SkillType::TriggeredPassive; }

  // Appends one executor to each of self's lists that a set flag names; enemy is unused.
  void AffectAgents(BattleAgentController* self, BattleAgentController* enemy) override;

  virtual void BeforeFightTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) { (void)self, (void)enemy; }
  virtual void AttackTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) { (void)self, (void)enemy; }
  virtual void HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) { (void)self, (void)enemy; }
  virtual void BeAttackedTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) { (void)self, (void)enemy; }
  virtual void BeHitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) { (void)self, (void)enemy; }
  virtual void FightEndTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) { (void)self, (void)enemy; }

  void SetEffectAnims(BattleAgentController* self, BattleAgentController* enemy);

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
