/*
 * Resolves the player's attacking skills: the ExcuteActiveSkillLogic overrides turn skill level,
 * tuning fields and the player's stats into one amount of damage, hand it to the enemy's
 * controller and, for some skills, add a slow, a heal or a property gain. They return before any
 * change if a controller or agent they test for is missing. Strikes built on attack or magic
 * attack pass through NearByArmour or NearByResist, while the true damage ones skip that step.
 * GetDisplayDescription builds its number separately from the same fields, so a changed formula
 * has to be changed in both places.
 */
#include "battle/PlayerStrikeSkills.h"

#include "battle/SkillMath.h"
#include "foundation/CommonData.h"

namespace Quillmere {

using namespace skill_math;

void SlowingStrike::SlowEnemy(BattleAgentController& enemy, const std::string& effect) const {
  // The share comes off the current scale, so repeated slows compound. With a share of 0.05 and a
  // starting scale of 1, the ninth use gives about 0.630; the tenth would give about 0.599 and is
  // refused.
  const float s = enemy.GetRoleAnimTimeScaler() * (1 - attackSpeedDecreaseScalerBase);
  // A slow that would cross the limit is dropped whole, not trimmed to 0.6, and the looping effect
  // is not started either.
  if (s < 0.6f) return;
  enemy.SetRoleAnimTimeScale(s);
  PlayLooping(&enemy, effect);
}

// Serves LingHunChongJi and BingLingShu, which have no Reflect of their own; a field added to one
// of them would need an override that calls this one.
void SlowingStrike::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("fixHurt", fixHurt);
  f("hurtBase", hurtBase);
  f("attackSpeedDecreaseScalerBase", attackSpeedDecreaseScalerBase);
}

void Juhezhan::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!self || !enemy || !self->agent || !enemy->agent) return;
  Agent& own = *self->agent;
  // Only the attack part is multiplied by a crit; the level and fixed parts are added afterwards.
  // With attack 100, a crit scaler of 1.5, level 2, hurtBase 20 and fixHurt 10, a crit gives 150 +
  // 50 = 200 before armour, not 225.
  int a = own.attack();
  // The gain is added for this roll alone; the agent's own crit chance is left as it was.
  if (isEffective(own.crit() + critScalerGain)) {
    enemy->AddTintTextToQueue("暴击");
    a = static_cast<int>(static_cast<float>(a) * own.critHurtScaler());
  }
  enemy->AddHurtAndShow(NearByArmour(static_cast<float>(a + skillLevel * hurtBase + fixHurt), own, *enemy->agent),
                        HurtType::Physical, self->towards);
  enemy->PlayShakeAnim();
  PlayOnce(enemy, enemyEffectAnimName);
}

// Shows the sum before crit and armour. The white formula is literal text while the red number
// comes from the fields, so new field values call for new text too.
std::string Juhezhan::GetDisplayDescription() const {
  return FillText("本次攻击提升30%暴击率,并造成<color=white>(物理攻击+技能等级×20+10)</color><color=red>{0}</color>点物理伤害，该技能可触发暴击",
                  {Whole(Shown(&Agent::attack) + skillLevel * hurtBase + fixHurt)});
}

void Juhezhan::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("critScalerGain", critScalerGain);
  f("fixHurt", fixHurt);
  f("hurtBase", hurtBase);
}

void LingHunChongJi::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!self || !enemy || !enemy->agent) return;
  // The sum goes out without NearByArmour, which is what makes it true damage: level 3, hurtBase
  // 30 and fixHurt 10 give 100 whatever the enemy's armour.
  enemy->AddHurtAndShow(fixHurt + skillLevel * hurtBase, HurtType::Physical, self->towards);
  enemy->PlayShakeAnim();
  PlayOnce(enemy, enemyEffectAnimName);
  SlowEnemy(*enemy, CommonData::paralyzedEffectName);
}

std::string LingHunChongJi::GetDisplayDescription() const {
  return FillText("造成<color=white>(技能等级×30+10)</color><color=red>{0}</color>的真实伤害,并降低敌人5%的攻速，可叠加",
                  {Whole(fixHurt + skillLevel * hurtBase)});
}

void HuoQiuShu::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!self || !enemy || !self->agent || !enemy->agent) return;
  Agent& own = *self->agent;
  const int hurt = NearByResist(static_cast<float>(own.magicAttack() + skillLevel * hurtBase + fixHurt), own, *enemy->agent);
  // A negative result from NearByResist counts as 0, so the enemy is never handed a negative hurt.
  enemy->AddHurtAndShow(hurt < 0 ? 0 : hurt, HurtType::Magical, self->towards);
  enemy->PlayShakeAnim();
  PlayOnce(enemy, enemyEffectAnimName);
}

std::string HuoQiuShu::GetDisplayDescription() const {
  return FillText("造成<color=white>(魔法攻击+技能等级×40+30)</color><color=red>{0}</color>点魔法伤害",
                  {Whole(Shown(&Agent::magicAttack) + skillLevel * hurtBase + fixHurt)});
}

void HuoQiuShu::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("fixHurt", fixHurt);
  f("hurtBase", hurtBase);
}

void QiXueZhanJi::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!self || !enemy || !self->agent || !enemy->agent) return;
  Agent& own = *self->agent;
  const int h = NearByArmour(static_cast<float>(own.attack() + fixHurt + skillLevel * hurtBase), own, *enemy->agent);
  enemy->AddHurtAndShow(h, HurtType::Physical, self->towards);
  // The heal uses the damage after armour plus the player's own recovery, and the cast drops the
  // fraction: 101 damage at a scaler of 0.4 with recovery 5 gives 45.4, so 45.
  self->AddHealthGainAndShow(static_cast<int>(static_cast<float>(h) * absorbScaler + static_cast<float>(own.healthRecovery())));
  PlayOnce(enemy, enemyEffectAnimName);
}

std::string QiXueZhanJi::GetDisplayDescription() const {
  return FillText("造成<color=white>(物理攻击+技能等级×25+15)</color><color=red>{0}</color>点物理伤害,并将所造成伤害的40%转化为自身生命",
                  {Whole(Shown(&Agent::attack) + skillLevel * hurtBase + fixHurt)});
}

void QiXueZhanJi::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("fixHurt", fixHurt);
  f("hurtBase", hurtBase);
  f("absorbScaler", absorbScaler);
}

void BingLingShu::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!self || !enemy || !self->agent || !enemy->agent) return;
  Agent& own = *self->agent;
  const int hurt = NearByResist(static_cast<float>(own.magicAttack() + fixHurt + hurtBase * skillLevel), own, *enemy->agent);
  enemy->AddHurtAndShow(hurt < 0 ? 0 : hurt, HurtType::Magical, self->towards);
  PlayOnce(enemy, enemyEffectAnimName);
  enemy->PlayShakeAnim();
  // Comes after the damage and stands apart from it: a strike reduced to 0 by resist still slows.
  SlowEnemy(*enemy, CommonData::frozenEffectName);
}

std::string BingLingShu::GetDisplayDescription() const {
  return FillText("造成<color=white>(魔法攻击+技能等级×25+20)</color><color=red>{0}</color>的魔法伤害,同时降低敌人5%的攻速，可叠加",
                  {Whole(Shown(&Agent::magicAttack) + skillLevel * hurtBase + fixHurt)});
}

void WuWeiFanJi::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!self || !enemy || !self->agent || !enemy->agent) return;
  Agent& own = *self->agent;
  // Armour is read before this cast raises it, so the gain below does not feed its own strike. At
  // level 5, scaler 0.06, armour 52 and fixHealthDecrease 10 the sum is 15.6 + 10 = 25.6, and the
  // cast further down passes on 25.
  const float hurt = static_cast<float>(skillLevel) * healthDecreaseScaler * static_cast<float>(own.armor()) +
                     static_cast<float>(fixHealthDecrease);
  enemy->AddHurtAndShow(static_cast<int>(hurt), HurtType::Physical, self->towards);
  enemy->PlayShakeAnim();
  PlayOnce(enemy, enemyEffectAnimName);
  ChangeUntilFightEnd(own, PropertyType::Armor, static_cast<float>(skillLevel * armorGainBase));
  self->AddTintTextToQueue("护甲\n提升");
  PlayOnce(self, selfEffectAnimName);
}

// The second number is the armour gain alone, for example 5 × 4 = 20 at level 5 with armorGainBase
// 4.
std::string WuWeiFanJi::GetDisplayDescription() const {
  const float hurt = static_cast<float>(skillLevel) * healthDecreaseScaler * static_cast<float>(Shown(&Agent::armor)) +
                     static_cast<float>(fixHealthDecrease);
  return FillText("造成<color=white>(技能等级×6%×护甲+10)</color><color=red>{0}</color>的真实伤害，同时提高自身<color=white>(技能等级×4)</color><color=red>{1}</color>的护甲至战斗结束，可叠加",
                  {Whole(RoundToInt(hurt)), Whole(skillLevel * armorGainBase)});
}

void WuWeiFanJi::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("healthDecreaseScaler", healthDecreaseScaler);
  f("fixHealthDecrease", fixHealthDecrease);
  f("armorGainBase", armorGainBase);
}

void ZuZhouDuCi::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!self || !enemy || !self->agent || !enemy->agent) return;
  Agent& own = *self->agent;
  enemy->AddHurtAndShow(NearByArmour(static_cast<float>(fixHurt + skillLevel * hurtBase + own.attack()), own, *enemy->agent),
                        HurtType::Physical, self->towards);
  enemy->PlayShakeAnim();
  PlayOnce(enemy, enemyEffectAnimName);
  // The strike above is summed from attack, so this magic attack gain does not enter its own
  // damage.
  ChangeUntilFightEnd(own, PropertyType::MagicAttack, static_cast<float>(skillLevel * magicAttackGainBase));
  self->AddTintTextToQueue("魔攻\n提升");
}

std::string ZuZhouDuCi::GetDisplayDescription() const {
  return FillText("造成<color=white>(物理攻击+技能等级x30+30)</color><color=red>{0}</color>点物理伤害，并提升自身<color=white>(技能等级x3)</color><color=red>{1}</color>的魔法攻击，可叠加",
                  {Whole(Shown(&Agent::attack) + skillLevel * hurtBase + fixHurt), Whole(skillLevel * magicAttackGainBase)});
}

void ZuZhouDuCi::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("fixHurt", fixHurt);
  f("hurtBase", hurtBase);
  f("magicAttackGainBase", magicAttackGainBase);
}

}  // namespace Quillmere
