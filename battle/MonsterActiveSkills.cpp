/*
 * Carries out the active skills of monsters. Most check both fighters with Ready, deal reduced
 * damage through Strike, then add their own effect: lowered properties, slower animation or damage
 * over time. Property changes go through ChangeUntilFightEnd and are limited by a counter or a
 * flag, so repeated casts don't lower the player without end. The lasting damage runs as a routine
 * on the skill, restarted by each cast.
 */
#include "battle/MonsterActiveSkills.h"

#include "battle/DurativeHurt.h"
#include "battle/SkillMath.h"

namespace Quillmere {

using namespace skill_math;

namespace {

// Reduced damage of a monster's skill on the player, and the player's hit shake.
void Strike(BattleAgentController& self, BattleAgentController& enemy, int hurt, HurtType type) {
  // Both agents are dereferenced unchecked, so Ready must have passed first. The shake is left to
  // the callers.
  const Agent& own = *self.agent;
  const Agent& other = *enemy.agent;
  const float base = static_cast<float>(hurt);
  enemy.AddHurtAndShow(type == HurtType::Physical ? NearByArmour(base, own, other) : NearByResist(base, own, other), type,
                       self.towards);
}

bool Ready(BattleAgentController* self, BattleAgentController* enemy) {
  return self && enemy && self->agent && enemy->agent;
}

}  // namespace

// Each cast strikes, but only the first maxOverlayCount casts lower armour and resistance. With a
// limit of 3 and an armorChange of 5, armour falls by 15 in all, and a fourth cast only deals
// damage.
void SkillEMoZhiLu::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!Ready(self, enemy)) return;
  Strike(*self, *enemy, hurt, HurtType::Physical);
  enemy->PlayShakeAnim();
  if (triggeredCount >= maxOverlayCount) return;
  ++triggeredCount;
  ChangeUntilFightEnd(*enemy->agent, PropertyType::Armor, static_cast<float>(-armorChange));
  ChangeUntilFightEnd(*enemy->agent, PropertyType::MagicResist, static_cast<float>(-magicResistChange));
  PlayOnce(enemy, enemyEffectAnimName);
  enemy->AddTintTextToQueue("护甲\n降低");
  enemy->AddTintTextToQueue("抗性\n降低");
}

// Without this reset the lowering used up in one round of casts would stay used up in the next.
void SkillEMoZhiLu::ClearOnceFlags() {
  ActiveSkill::ClearOnceFlags();
  triggeredCount = 0;
}

void SkillEMoZhiLu::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("hurt", hurt);
  f("armorChange", armorChange);
  f("magicResistChange", magicResistChange);
  f("triggeredCount", triggeredCount);
  f("maxOverlayCount", maxOverlayCount);
}

void SkillFangZhuZhe::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!Ready(self, enemy)) return;
  Strike(*self, *enemy, hurt, HurtType::Physical);
  enemy->PlayShakeAnim();
  PlayOnce(enemy, enemyEffectAnimName);
  if (!continuousEffectAnimName.empty())
    enemy->SetEffectAnim(continuousEffectAnimName, nullptr, 0, static_cast<float>(healthLoseDuration), false);
  // A new cast restarts the health loss rather than stacking it. The last argument turns off the
  // effects at each tick, as the continuous effect already covers the whole duration; the status
  // plane is still redrawn.
  engine::StopRoutine(hurtRoutine_);
  hurtRoutine_ = engine::StartRoutine(this, DurativeHurtTicks(this, self, enemy, healthLoseBase, healthLoseDuration, false));
}

void SkillFangZhuZhe::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("hurt", hurt);
  f("healthLoseBase", healthLoseBase);
  f("healthLoseDuration", healthLoseDuration);
  f("continuousEffectAnimName", continuousEffectAnimName);
}

// The slowed speed is worked out from 1 and not from the current scale, so repeated casts don't
// compound: an actionSpeedDecrease of 0.3 gives 0.7 each time.
void SkillHuangTuZhiLing::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!Ready(self, enemy)) return;
  Strike(*self, *enemy, hurt, HurtType::Physical);
  enemy->PlayShakeAnim();
  PlayLooping(enemy, enemyEffectAnimName);
  // The controller keeps the scale above its positive floor, so no attack of the player stops.
  enemy->SetRoleAnimTimeScale(1 - actionSpeedDecrease);
}

void SkillHuangTuZhiLing::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("hurt", hurt);
  f("actionSpeedDecrease", actionSpeedDecrease);
}

void SkillMoFaHuWei::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  // This skill heals the caster, so only the caster is required.
  if (!self || !self->agent) return;
  // The gain is a share of maximum health, cut to a whole number: 255 at a scaler of 0.1 gives 25.
  self->AddHealthGainAndShow(static_cast<int>(static_cast<float>(self->agent->maxHealth()) * healthRecoverScaler));
  SetEffectAnims(self, enemy);
}

void SkillMoFaHuWei::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("healthRecoverScaler", healthRecoverScaler);
}

void SkillMoLong::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!Ready(self, enemy)) return;
  // Both amounts are worked out before either is dealt, so the first hit can't influence the
  // second. They are added as two hurts, each with its own type.
  const int p = NearByArmour(static_cast<float>(physicalHurt), *self->agent, *enemy->agent);
  const int m = NearByResist(static_cast<float>(magicalHurt), *self->agent, *enemy->agent);
  enemy->AddHurtAndShow(p, HurtType::Physical, self->towards);
  enemy->AddHurtAndShow(m, HurtType::Magical, self->towards);
  enemy->PlayShakeAnim();
  if (!enemyEffectAnimName.empty())
    enemy->SetEffectAnim(enemyEffectAnimName, nullptr, 0, static_cast<float>(durativeHurtDuration), false);
  // Stopping the old burn first keeps two casts from burning at once.
  engine::StopRoutine(hurtRoutine_);
  // The burn's ticks leave the player's plane to catch up at its next redraw.
  hurtRoutine_ = engine::StartRoutine(this, DurativeHurtTicks(this, self, enemy, durativeHurtBase, durativeHurtDuration,
                                                               false, false));
}

void SkillMoLong::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("physicalHurt", physicalHurt);
  f("magicalHurt", magicalHurt);
  f("durativeHurtBase", durativeHurtBase);
  f("durativeHurtDuration", durativeHurtDuration);
}

void SkillSiShen::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!Ready(self, enemy)) return;
  Strike(*self, *enemy, hurt, HurtType::Magical);
  enemy->PlayShakeAnim();
  // The flag limits the lowering to one cast while it stays set; later casts only strike. A
  // decrease of 0 is passed over, so no text announces a change that didn't happen.
  if (!hasTriggered) {
    hasTriggered = true;
    if (armorDecrease > 0) {
      ChangeUntilFightEnd(*enemy->agent, PropertyType::Armor, static_cast<float>(-armorDecrease));
      enemy->AddTintTextToQueue("护甲\n降低");
    }
    if (attackDecrease > 0) {
      ChangeUntilFightEnd(*enemy->agent, PropertyType::Attack, static_cast<float>(-attackDecrease));
      enemy->AddTintTextToQueue("攻击\n降低");
    }
  }
  PlayOnce(enemy, enemyEffectAnimName);
}

void SkillSiShen::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("hurt", hurt);
  f("attackDecrease", attackDecrease);
  f("armorDecrease", armorDecrease);
}

void SkillTuJiZhe::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!Ready(self, enemy)) return;
  Strike(*self, *enemy, hurt, HurtType::Physical);
  PlayOnce(enemy, enemyEffectAnimName);
  // The attack is lowered on the first cast only, so repeated strikes don't add up the loss.
  if (!hasTriggered) {
    hasTriggered = true;
    ChangeUntilFightEnd(*enemy->agent, PropertyType::Attack, static_cast<float>(-attackDecrease));
    enemy->AddTintTextToQueue("攻击\n降低");
  }
  enemy->PlayShakeAnim();
}

void SkillTuJiZhe::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("hurt", hurt);
  f("attackDecrease", attackDecrease);
}

// Keeps no flag or routine, so each cast acts the same: a magical strike, the effects of both
// sides and the shake.
void SkillWangLingKuiLei::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!Ready(self, enemy)) return;
  Strike(*self, *enemy, hurt, HurtType::Magical);
  SetEffectAnims(self, enemy);
  enemy->PlayShakeAnim();
}

void SkillWangLingKuiLei::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("hurt", hurt);
}

}  // namespace Quillmere
