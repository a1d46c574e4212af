/*
 * Deals damage over time for a triggered passive skill and for an active one. Both start the same
 * tick routine on themselves and keep its handle, so a new start replaces a run still going
 * instead of adding to it. The routine holds its skill and both fighters through handles and
 * checks them anew at each tick, as it can outlive them.
 */
#include "battle/DurativeHurt.h"

#include "battle/ActiveDurativeHurt.h"
#include "battle/BattleAgentController.h"
#include "battle/BattlePlayerController.h"
#include "model/Agent.h"

namespace Quillmere {

void PlayOwnAndEnemyEffects(const Skill& skill, BattleAgentController* self, BattleAgentController* enemy);

engine::Routine DurativeHurtTicks(Skill* skillObject, BattleAgentController* selfCtr, BattleAgentController* enemyCtr,
                                  int hurt, int ticks, bool effectsEachTick, bool redraw) {
  engine::Handle<Skill> skill(skillObject);
  engine::Handle<BattleAgentController> self(selfCtr), enemy(enemyCtr);
  // The first tick comes at once: with hurt 5 and ticks 3, 5 is dealt at 0, 1 and 2 seconds, 15 in
  // all. The run ends early when the target is gone or dead, or the skill is destroyed.
  for (int tick = 0; tick < ticks; ++tick) {
    BattleAgentController* target = enemy.Get();
    if (!target || target->isDead || !target->agent || !skill) co_return;
    if (effectsEachTick) PlayOwnAndEnemyEffects(*skill, self.Get(), target);
    target->AddHurtAndShow(hurt, HurtType::Physical, self ? self->towards : MyTowards::Right);
    target->CheckFightEnd();
    // After an escape the check ends early on "no enemy": a tick that empties the
    // player's health still kills it.
    if (auto* player = dynamic_cast<BattlePlayerController*>(target);
        player && !player->isDead && player->agent && player->agent->health() <= 0)
      player->AgentDie();
    // The handle is read again because the checks above may have ended the fight and removed the
    // enemy.
    if (enemy && redraw) enemy->UpdateStatusPlane();
    co_await engine::WaitForSeconds(1);
  }
}

void DurativeHurt::HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) {
  if (!isEffective(triggerProbability) || !enemy) return;
  if (!enemyEffectAnimName.empty()) enemy->SetEffectAnim(enemyEffectAnimName, nullptr, 0, 3, false);
  engine::StopRoutine(hurtRoutine_);
  // The damage per tick grows with level: extraHurtBase 4, durativeHurtBase 3 and skillLevel 2
  // give 4 + 3 * 2 = 10.
  hurtRoutine_ = engine::StartRoutine(this, DurativeHurtTicks(this, self, enemy, extraHurtBase + durativeHurtBase * skillLevel, duration));
}

void DurativeHurt::FightEndTriggerCallBack(BattleAgentController*, BattleAgentController*) {
  engine::StopRoutine(hurtRoutine_);
}

void DurativeHurt::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("duration", duration);
  f("triggerProbability", triggerProbability);
  f("durativeHurtBase", durativeHurtBase);
  f("extraHurtBase", extraHurtBase);
}

// hurtDuration serves twice: as the number of ticks and, at one tick a second, as the length given
// to the continuous effect.
void ActiveDurativeHurt::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!enemy) return;
  if (!enemyEffectAnimName.empty()) enemy->SetEffectAnim(enemyEffectAnimName, nullptr, 1, 0, false);
  if (!continuousEffectAnimName.empty())
    enemy->SetEffectAnim(continuousEffectAnimName, nullptr, 0, static_cast<float>(hurtDuration), false);
  engine::StopRoutine(hurtRoutine_);
  hurtRoutine_ = engine::StartRoutine(this, DurativeHurtTicks(this, self, enemy, hurtBase, hurtDuration));
}

void ActiveDurativeHurt::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("hurtBase", hurtBase);
  f("hurtDuration", hurtDuration);
  f("continuousEffectAnimName", continuousEffectAnimName);
}

}  // namespace Quillmere
