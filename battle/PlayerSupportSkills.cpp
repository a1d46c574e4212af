/*
 * Resolves the player's skills that heal, restore mana or shift properties for the rest of the
 * fight. Each cast checks its controllers and agents, computes whole or fractional amounts from
 * skill level and the player's stats, and applies them through ChangeUntilFightEnd or the
 * controller's gain methods before playing its effects. Two skills have a cost, and both limit it
 * to what the player has: YeMan scales its gain down with the cost, ZhanDouXuanYan does not. The
 * descriptions repeat the formulas but leave out the recovery stats that heals and mana gains add
 * on top.
 */
#include "battle/PlayerSupportSkills.h"

#include <algorithm>
#include <cstdio>

#include "battle/SkillMath.h"

namespace Quillmere {

using namespace skill_math;

void ChongFengNaHan::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  // Both sides are checked before either is changed, so the cast cannot raise the player's attack
  // and then fail to lower the enemy's.
  if (!self || !enemy || !self->agent || !enemy->agent) return;
  ChangeUntilFightEnd(*self->agent, PropertyType::Attack, static_cast<float>(skillLevel * selfAttackIncreaseBase));
  // A drop is passed as a negative amount. At level 4 with bases 3 and 2, the player gets +12 and
  // the enemy -8.
  ChangeUntilFightEnd(*enemy->agent, PropertyType::Attack, static_cast<float>(-skillLevel * enemyAttackDecreaseBase));
  enemy->AddTintTextToQueue("攻击\n降低");
  self->AddTintTextToQueue("攻击\n提升");
  PlayOnce(self, selfEffectAnimName);
  PlayOnce(enemy, enemyEffectAnimName);
}

std::string ChongFengNaHan::GetDisplayDescription() const {
  return FillText("降低敌人<color=white>(技能等级×2)</color><color=red>{0}</color>的物理攻击,同时提升自己<color=white>(技能等级×3)</color><color=red>{1}</color>的物理攻击至战斗结束,可叠加",
                  {Whole(skillLevel * enemyAttackDecreaseBase), Whole(skillLevel * selfAttackIncreaseBase)});
}

void ChongFengNaHan::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("enemyAttackDecreaseBase", enemyAttackDecreaseBase);
  f("selfAttackIncreaseBase", selfAttackIncreaseBase);
}

// The enemy is ignored, so this works without one, as do the other skills below that leave that
// parameter unnamed.
void ShenShengZhuFu::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (!self || !self->agent) return;
  const Agent& own = *self->agent;
  // The parts are summed as floats and the fraction is cut once at the end: scaler 0.02, level 5,
  // armour 62, fixHealthGain 50 and recovery 3 give 6.2 + 50 + 3 = 59.2, a heal of 59.
  self->AddHealthGainAndShow(static_cast<int>(healthGainScaler * static_cast<float>(skillLevel * own.armor()) +
                                              static_cast<float>(fixHealthGain) + static_cast<float>(own.healthRecovery())));
  PlayOnce(self, selfEffectAnimName);
}

// The number leaves out the player's health recovery, which the cast adds on top, and is rounded
// to the nearest whole.
std::string ShenShengZhuFu::GetDisplayDescription() const {
  const float gain = static_cast<float>(skillLevel) * healthGainScaler * static_cast<float>(Shown(&Agent::armor)) +
                     static_cast<float>(fixHealthGain);
  return FillText("回复<color=white>(技能等级×护甲×2%+50)</color><color=red>{0}</color>的生命", {Whole(RoundToInt(gain))});
}

void ShenShengZhuFu::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("fixHealthGain", fixHealthGain);
  f("healthGainScaler", healthGainScaler);
}

void XianJi::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (!self || !self->agent) return;
  Agent& own = *self->agent;
  // Computed once, before either change, so armour and magic resist rise by the same amount. With
  // maximum mana 80, level 3, scaler 0.05 and fixIncrease 5 that is 12 + 5 = 17 each.
  const int b = RoundToInt(increaseScaler * static_cast<float>(own.maxMana() * skillLevel)) + fixIncrease;
  ChangeUntilFightEnd(own, PropertyType::Armor, static_cast<float>(b));
  ChangeUntilFightEnd(own, PropertyType::MagicResist, static_cast<float>(b));
  self->AddTintTextToQueue("护甲提升");
  self->AddTintTextToQueue("抗性提升");
  PlayOnce(self, selfEffectAnimName);
}

std::string XianJi::GetDisplayDescription() const {
  const float b = increaseScaler * static_cast<float>(Shown(&Agent::maxMana) * skillLevel) + static_cast<float>(fixIncrease);
  return FillText("提升<color=white>(魔法上限×技能等级×5%+5)</color><color=red>{0}</color>的护甲和抗性至战斗结束,可叠加",
                  {Whole(RoundToInt(b))});
}

void XianJi::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("increaseScaler", increaseScaler);
  f("fixIncrease", fixIncrease);
}

void XieEZhiHun::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (!self || !self->agent) return;
  const Agent& own = *self->agent;
  // Magic recovery is added inside the truncated sum: level 4, scaler 0.05, magic attack 33,
  // fixManaRecovery 5 and recovery 2 give 6.6 + 5 + 2 = 13.6, so 13 mana.
  self->AddManaGainAndShow(static_cast<int>(static_cast<float>(skillLevel) * manaRecoveryScaler * static_cast<float>(own.magicAttack()) +
                                            static_cast<float>(fixManaRecovery) + static_cast<float>(own.magicRecovery())));
  PlayOnce(self, selfEffectAnimName);
}

std::string XieEZhiHun::GetDisplayDescription() const {
  const float gain = manaRecoveryScaler * static_cast<float>(Shown(&Agent::magicAttack) * skillLevel) +
                     static_cast<float>(fixManaRecovery);
  return FillText("主动回复<color=white>(魔法攻击×技能等级×5%+5)</color><color=red>{0}</color>的魔法值", {Whole(RoundToInt(gain))});
}

void XieEZhiHun::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("fixManaRecovery", fixManaRecovery);
  f("manaRecoveryScaler", manaRecoveryScaler);
}

void YeMan::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (!self || !self->agent) return;
  Agent& own = *self->agent;
  int cost = skillLevel * healthDecreaseBase;
  float share = 1;
  // Equality belongs here too, since paying a cost equal to the current health would leave 0. With
  // health 21 and a cost of 30, 20 is paid, share becomes 2/3 and a level 3 cast gains as if at
  // level 2.
  if (cost >= own.health()) {
    // The owner keeps at least 1 health; at 1 or less nothing is taken and nothing gained
    // from health, and no share divides by zero.
    const int affordable = std::max(0, own.health() - 1);
    share = cost > 0 ? std::clamp(static_cast<float>(affordable) / static_cast<float>(cost), 0.0f, 1.0f) : 0.0f;
    cost = affordable;
  }
  own.SetHealth(own.health() - cost);
  // Only the part that grows with attack is scaled by share. The fixed part and magic recovery are
  // given in full, even when no health could be paid.
  self->AddManaGainAndShow(RoundToInt(manaIncreaseScaler * (share * static_cast<float>(skillLevel)) * static_cast<float>(own.attack()) +
                                      static_cast<float>(fixManaIncrease)) +
                           own.magicRecovery());
  PlayOnce(self, selfEffectAnimName);
}

// Shows the full price and the full gain, as if the player could afford the cost; the reduced case
// is not reflected in the text.
std::string YeMan::GetDisplayDescription() const {
  const float gain = manaIncreaseScaler * static_cast<float>(skillLevel * Shown(&Agent::attack)) + static_cast<float>(fixManaIncrease);
  return FillText("消耗<color=white>(技能等级x10)</color><color=red>{0}</color>的生命，回复<color=white>(技能等级x物理攻击x3%+5)</color><color=red>{1}</color>的魔法",
                  {Whole(skillLevel * healthDecreaseBase), Whole(RoundToInt(gain))});
}

void YeMan::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("healthDecreaseBase", healthDecreaseBase);
  f("manaIncreaseScaler", manaIncreaseScaler);
  f("fixManaIncrease", fixManaIncrease);
}

void ZhanDouXuanYan::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (!self || !self->agent) return;
  Agent& own = *self->agent;
  // Capped at the current armour so the cost cannot push it below 0: a cost of 20 against armour
  // 13 takes 13.
  const int a = std::min(skillLevel * armorDecreaseBase, own.armor());
  ChangeUntilFightEnd(own, PropertyType::Armor, static_cast<float>(-a));
  // The crit gain keeps its full size even if the armour cost was capped, so a player with no
  // armour left still gains it.
  ChangeUntilFightEnd(own, PropertyType::Crit, critIncreaseScaler * static_cast<float>(skillLevel));
  PlayOnce(self, selfEffectAnimName);
  self->AddTintTextToQueue("护甲\n降低");
  self->AddTintTextToQueue("暴击\n提升");
}

std::string ZhanDouXuanYan::GetDisplayDescription() const {
  char percent[32];
  // One decimal is kept because the gain per level is a fraction of a percent: level 3 at 0.004
  // shows 1.2, which a whole number would turn into 1. The percent sign itself is in the text.
  std::snprintf(percent, sizeof percent, "%.1f", static_cast<double>(static_cast<float>(skillLevel) * critIncreaseScaler * 100));
  return FillText("降低自身<color=white>(技能等级×2)</color><color=red>{0}</color>的护甲，提高<color=white>(技能等级×0.4%)</color><color=red>{1}%</color>的暴击率至战斗结束，可叠加",
                  {Whole(skillLevel * armorDecreaseBase), percent});
}

void ZhanDouXuanYan::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("armorDecreaseBase", armorDecreaseBase);
  f("critIncreaseScaler", critIncreaseScaler);
}

void ZhiLiaoShu::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (!self || !self->agent) return;
  // All integers, so nothing is rounded: fixHealthGain 100, level 3, healthGainBase 20 and
  // recovery 5 heal 165, while the description shows 160.
  self->AddHealthGainAndShow(fixHealthGain + skillLevel * healthGainBase + self->agent->healthRecovery());
  PlayOnce(self, selfEffectAnimName);
}

std::string ZhiLiaoShu::GetDisplayDescription() const {
  return FillText("回复<color=white>(技能等级×20+100)</color><color=red>{0}</color>的生命", {Whole(fixHealthGain + skillLevel * healthGainBase)});
}

void ZhiLiaoShu::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("fixHealthGain", fixHealthGain);
  f("healthGainBase", healthGainBase);
}

}  // namespace Quillmere
