/*
 * Registers a triggered skill with its owner for a fight. AffectAgents walks a table pairing each
 * trigger flag with a callback and one of the owner's lists, and appends an executor for each set
 * flag. The callbacks themselves run later, when the owner's lists are run.
 */
#include "battle/TriggeredPassiveSkill.h"

#include "battle/BattleAgentController.h"

namespace Quillmere {

void PlayOwnAndEnemyEffects(const Skill& skill, BattleAgentController* self, BattleAgentController* enemy);

void TriggeredPassiveSkill::AffectAgents(BattleAgentController* self, BattleAgentController* enemy) {
  (void)enemy;
  if (!self) return;
  using Callback = void (TriggeredPassiveSkill::*)(BattleAgentController*, BattleAgentController*);
  struct Entry {
    bool flag;
    Callback callback;
    std::vector<TriggeredSkillExcutor>* list;
  };
  // Pointers to virtual members still dispatch to the override, so one table serves every
  // subclass. A skill with hitTrigger and beHitTrigger set gets two entries. Nothing looks for an
  // earlier entry, so a second call on unemptied lists would make the skill act twice.
  const Entry entries[] = {
      {beforeFightTrigger, &TriggeredPassiveSkill::BeforeFightTriggerCallBack, &self->beforeFightTriggerExcutors},
      {attackTrigger, &TriggeredPassiveSkill::AttackTriggerCallBack, &self->attackTriggerExcutors},
      {hitTrigger, &TriggeredPassiveSkill::HitTriggerCallBack, &self->hitTriggerExcutors},
      {beAttackTrigger, &TriggeredPassiveSkill::BeAttackedTriggerCallBack, &self->beAttackedTriggerExcutors},
      {beHitTrigger, &TriggeredPassiveSkill::BeHitTriggerCallBack, &self->beHitTriggerExcutors},
      {fightEndTrigger, &TriggeredPassiveSkill::FightEndTriggerCallBack, &self->fightEndTriggerExcutors},
  };
  // The lambda holds a handle because the skill can be destroyed while its entry is still listed;
  // the entry then does nothing.
  engine::Handle<TriggeredPassiveSkill> me(this);
  for (const Entry& e : entries) {
    if (!e.flag) continue;
    Callback callback = e.callback;
    e.list->emplace_back(this, [me, callback](BattleAgentController* owner, BattleAgentController* other) {
      if (TriggeredPassiveSkill* skill = me.Get()) (skill->*callback)(owner, other);
    });
  }
}

void TriggeredPassiveSkill::SetEffectAnims(BattleAgentController* self, BattleAgentController* enemy) {
  PlayOwnAndEnemyEffects(*this, self, enemy);
}

void TriggeredPassiveSkill::Reflect(engine::FieldVisitor& f) {
  Skill::Reflect(f);
  f("beforeFightTrigger", beforeFightTrigger);
  f("attackTrigger", attackTrigger);
  f("hitTrigger", hitTrigger);
  f("beAttackTrigger", beAttackTrigger);
  f("beHitTrigger", beHitTrigger);
  f("fightEndTrigger", fightEndTrigger);
  f("statusName", statusName);
}

}  // namespace Quillmere
