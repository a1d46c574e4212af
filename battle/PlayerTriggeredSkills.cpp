/*
 * Holds the player's passive skills that answer fight events. A callback checks the agents it
 * needs, in most skills rolls a chance with isEffective, then deals damage, heals or changes a
 * property until the fight's end. Chance, AgentOf and LowerEnemyUntilFightEnd carry the steps the
 * skills share. The two absorbing skills depend on hurt totals that must already be on the owner
 * when their callback runs, and ZhiMingJuDu keeps a running routine between calls.
 * RegisterPlayerTriggeredSkills hands the classes to the component registry.
 */
#include "battle/PlayerTriggeredSkills.h"

#include <algorithm>

#include "battle/BattleAgentController.h"
#include "battle/DurativeHurt.h"
#include "battle/SkillMath.h"
#include "engine/assets/ComponentRegistry.h"
#include "foundation/Rounding.h"
#include "model/FormatText.h"
#include "model/Player.h"

namespace Quillmere {

namespace {

// fix + L × base, the chance of the skills that grow a little a level.
float Chance(const Skill& s, float fix, float base) { return fix + static_cast<float>(s.skillLevel) * base; }
// Rounds instead of truncating because the float product can land just under a whole number: 0.3 +
// 3 × 0.02 has to show as 36, not 35.
int Percent(float chance) { return RoundToInt(chance * 100.0f); }

// Gives null both for a missing controller and for one without an agent, so a non-null result also
// proves that the controller itself can be dereferenced.
Agent* AgentOf(BattleAgentController* controller) { return controller ? controller->agent.Get() : nullptr; }

// Lowers one property of the enemy until the fight's end, with its tint and the effects.
void LowerEnemyUntilFightEnd(TriggeredPassiveSkill& s, BattleAgentController* self, BattleAgentController* enemy,
                             PropertyType type, int amount, const char* tint) {
  // Callers have already tested AgentOf(enemy), so the agent is dereferenced directly. They pass
  // amount as a positive number, and the minus here turns it into a drop.
  skill_math::ChangeUntilFightEnd(*enemy->agent, type, static_cast<float>(-amount));
  enemy->AddTintTextToQueue(tint);
  s.SetEffectAnims(self, enemy);
}

}  // namespace

void JueDuiFangYu::BeHitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) {
  Agent* owner = AgentOf(self);
  if (!owner || !AgentOf(enemy)) return;
  // At level 5, with 0.3 fixed and 0.02 a level, the chance is 0.4. The agents are tested first,
  // so no roll is made for a call that could do nothing.
  if (!isEffective(Chance(*this, fixTriggerProbability, triggeredProbabilityBase))) return;
  // The damage comes from the owner's armour and skips the enemy's, which makes it true damage in
  // spite of the Physical type: armour 52 at a scaler of 0.3 gives 15.6, rounded to 16.
  enemy->AddHurtAndShow(RoundToInt(static_cast<float>(owner->armor()) * refrectScaler), HurtType::Physical, self->towards);
  SetEffectAnims(self, enemy);
  if (!sfxName.empty()) BattleAgentController::PlaySound(sfxName);
}
std::string JueDuiFangYu::GetDisplayDescription() const {
  return FormatText(
      "每次受到攻击时有<color=white>(技能等级×2%+30%)</color><color=red>{0}%</color>的概率对敌人造成30%自身护甲值的真实伤害",
      Percent(Chance(*this, fixTriggerProbability, triggeredProbabilityBase)));
}
void JueDuiFangYu::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("fixTriggerProbability", fixTriggerProbability);
  f("triggeredProbabilityBase", triggeredProbabilityBase);
  f("refrectScaler", refrectScaler);
}

// Only the enemy's agent is needed, since the amount depends on skill level and not on the owner's
// stats.
void KongJuQinXi::BeAttackedTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) {
  if (!AgentOf(enemy)) return;
  if (!isEffective(Chance(*this, fixTriggeredProbability, triggeredProbabilityBase))) return;
  // The product is taken in float and rounded because the helper takes a whole amount. The
  // description rounds the same product the same way, so the number shown is the one applied.
  LowerEnemyUntilFightEnd(*this, self, enemy, PropertyType::Attack,
                          RoundToInt(static_cast<float>(skillLevel) * attackDecreaseBase), "攻击降低");
}
std::string KongJuQinXi::GetDisplayDescription() const {
  return skill_math::FillText(
      "每次受到攻击有<color=white>(技能等级×2%+30%)</color><color=red>{0}%</color>的概率降低敌人<color=white>(技能等级×2)</color><color=red>{1}</color>的物理攻击,可叠加",
      {skill_math::Whole(Percent(Chance(*this, fixTriggeredProbability, triggeredProbabilityBase))),
       skill_math::Whole(RoundToInt(static_cast<float>(skillLevel) * attackDecreaseBase))});
}
void KongJuQinXi::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("fixTriggeredProbability", fixTriggeredProbability);
  f("triggeredProbabilityBase", triggeredProbabilityBase);
  f("attackDecreaseBase", attackDecreaseBase);
}

void LongZhiNingShi::HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) {
  // The chance is flat; skill level raises only the amount, such as 6 × 2 = 12 resist at level 6
  // with a base of 2. The enemy test comes first and short-circuits the roll.
  if (!AgentOf(enemy) || !isEffective(triggerProbability)) return;
  LowerEnemyUntilFightEnd(*this, self, enemy, PropertyType::MagicResist, skillLevel * magicReistDecreaseBase, "抗性降低");
}
// The 25% is literal text and is not read from triggerProbability, so a change to that field needs
// a matching edit here. The same holds for the other skills with a flat chance.
std::string LongZhiNingShi::GetDisplayDescription() const {
  return FormatText("每次攻击有25%的概率降低敌人<color=white>(技能等级×2)</color><color=red>{0}</color>的抗性,可叠加",
                    skillLevel * magicReistDecreaseBase);
}
void LongZhiNingShi::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("magicReistDecreaseBase", magicReistDecreaseBase);
  f("triggerProbability", triggerProbability);
}

void ManNiuTuTeng::BeAttackedTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) {
  Agent* owner = AgentOf(self);
  if (!owner || !isEffective(triggerProbability)) return;
  const int health = owner->health();
  // A dead owner has no health to give and gains nothing.
  if (health <= 0) return;
  // The lower bound of 0 keeps a negative base from turning the sacrifice into a heal.
  int cost = std::max(0, skillLevel * healthDecreaseBase);
  float share = 1;
  // With health 3, level 5 and bases 1 and 3, the cost of 5 cannot be met: share is 2/5, 2 health
  // is paid and attack rises by 6 instead of 15. At health 1 both cost and gain are 0, yet the
  // tint and effects still play.
  if (cost >= health) {
    // cost >= health >= 1 here: the last point of health is kept and the gain shrinks with it.
    share = static_cast<float>(health - 1) / static_cast<float>(cost);
    cost = health - 1;
  }
  const int gain = RoundToInt(share * static_cast<float>(skillLevel) * static_cast<float>(attackIncreaseBase));
  // Uses the health read at the top, the same value the cost was limited against, so a positive
  // cost always leaves at least 1.
  owner->SetHealth(health - cost);
  skill_math::ChangeUntilFightEnd(*owner, PropertyType::Attack, static_cast<float>(gain));
  self->AddTintTextToQueue("攻击\n提升");
  SetEffectAnims(self, enemy);
}
std::string ManNiuTuTeng::GetDisplayDescription() const {
  return skill_math::FillText(
      "每次受到攻击时，有50%的几率牺牲<color=white>(技能等级×1)</color><color=red>{0}</color>的生命，提高<color=white>(技能等级×3)</color><color=red>{1}</color>的物理攻击，可叠加",
      {skill_math::Whole(skillLevel * healthDecreaseBase), skill_math::Whole(skillLevel * attackIncreaseBase)});
}
void ManNiuTuTeng::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("triggerProbability", triggerProbability);
  f("healthDecreaseBase", healthDecreaseBase);
  f("attackIncreaseBase", attackIncreaseBase);
}

void ShanDianLianJi::AttackTriggerCallBack(BattleAgentController* self, BattleAgentController*) {
  Agent* owner = AgentOf(self);
  // The skill works only while the owner faces left or right; with any other facing the callback
  // ends before the roll.
  if (!owner || (self->towards != MyTowards::Left && self->towards != MyTowards::Right)) return;
  if (!isEffective(Chance(*this, fixTriggerProbability, triggerProbabilityBase))) return;
  // Clearing the interval is what gives the extra attack: the next one no longer has to wait. At
  // level 10, with 0.1 fixed and 0.01 a level, this happens at a chance of 0.2.
  owner->SetAttackInterval(0);
  // The player's interval follows its attack speed; its next plain attack sets it back.
  if (auto* player = dynamic_cast<Player*>(owner)) player->attackSpeed = AttackSpeed::NoInterval;
}
std::string ShanDianLianJi::GetDisplayDescription() const {
  return FormatText("每次攻击有<color=white>(技能等级×1%+10%)</color><color=red>{0}%</color>的概率进行一次连击",
                    Percent(Chance(*this, fixTriggerProbability, triggerProbabilityBase)));
}
void ShanDianLianJi::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("fixTriggerProbability", fixTriggerProbability);
  f("triggerProbabilityBase", triggerProbabilityBase);
}

// There is no roll, so each call adds the damage. The owner's agent is not needed; self is tested
// because its facing is passed along with the hurt.
void CuiRuoDaJi::HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) {
  if (!self || !AgentOf(enemy)) return;
  // The amount is flat and skips armour: level 5 with a hurtBase of 4 adds 20.
  enemy->AddHurtAndShow(skillLevel * hurtBase, HurtType::Physical, self->towards);
}
std::string CuiRuoDaJi::GetDisplayDescription() const {
  return FormatText("每次攻击附加<color=white>(技能等级×4)</color><color=red>{0}</color>的真实伤害", skillLevel * hurtBase);
}
void CuiRuoDaJi::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("hurtBase", hurtBase);
}

void AoShuJingJi::HitTriggerCallBack(BattleAgentController* self, BattleAgentController*) {
  Agent* owner = AgentOf(self);
  if (!owner || !isEffective(Chance(*this, fixTriggerProbability, triggerProbabilityBase))) return;
  // magicalHurtToEnemy is only read here, so it must hold the hit's damage before this callback
  // runs. With 90 there, a scaler of 0.3 and recovery 5, the heal is 27 + 5 = 32; with 0 there,
  // the owner still gets the recovery.
  self->AddHealthGainAndShow(RoundToInt(static_cast<float>(owner->magicalHurtToEnemy) * healthAbsorbScaler +
                                        static_cast<float>(owner->healthRecovery())));
  // Comes after the heal so that the status display is refreshed with the new health.
  self->UpdateStatusPlane();
  skill_math::PlayOnce(self, selfEffectAnimName);
}
std::string AoShuJingJi::GetDisplayDescription() const {
  return FormatText(
      "每次攻击有<color=white>(技能等级×1%+5%)</color><color=red>{0}%</color>的概率将所造成魔法伤害的30%转换为自身生命",
      Percent(Chance(*this, fixTriggerProbability, triggerProbabilityBase)));
}
void AoShuJingJi::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("fixTriggerProbability", fixTriggerProbability);
  f("triggerProbabilityBase", triggerProbabilityBase);
  f("healthAbsorbScaler", healthAbsorbScaler);
}

void ShenLuTuTeng::BeAttackedTriggerCallBack(BattleAgentController* self, BattleAgentController*) {
  Agent* owner = AgentOf(self);
  // Built from the skill's own fields alone, so it can be computed before the owner is known to
  // exist.
  const int cost = skillLevel * manaDecreaseBase;
  // Too little mana stops the skill before the roll; unlike ManNiuTuTeng, it has no reduced
  // version. Exactly enough will do: level 3 with a base of 2 costs 6, and an owner with 6 mana
  // ends at 0.
  if (!owner || owner->mana() < cost) return;
  if (!isEffective(Chance(*this, fixTriggerProbability, triggerProbabilityBase))) return;
  owner->SetMana(owner->mana() - cost);
  // The heal adds the owner's recovery to the level part, while the description shows the level
  // part alone: 15 at level 3 with a base of 5.
  self->AddHealthGainAndShow(owner->healthRecovery() + skillLevel * healthIncreaseBase);
  skill_math::PlayOnce(self, selfEffectAnimName);
}
std::string ShenLuTuTeng::GetDisplayDescription() const {
  return skill_math::FillText(
      "每次受到攻击有<color=white>(技能等级×2%+30%)</color><color=red>{0}%</color>的概率消耗<color=white>(技能等级x2)</color><color=red>{1}</color>的魔法，回复<color=white>(技能等级x5)</color><color=red>{2}</color>的生命",
      {skill_math::Whole(Percent(Chance(*this, fixTriggerProbability, triggerProbabilityBase))),
       skill_math::Whole(skillLevel * manaDecreaseBase), skill_math::Whole(skillLevel * healthIncreaseBase)});
}
void ShenLuTuTeng::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("fixTriggerProbability", fixTriggerProbability);
  f("triggerProbabilityBase", triggerProbabilityBase);
  f("manaDecreaseBase", manaDecreaseBase);
  f("healthIncreaseBase", healthIncreaseBase);
}

// Runs before the fight, without a roll or a tint. The text promises a better hit rate for the
// player, and the code delivers it by lowering the enemy's dodge.
void WanQuanJIanShi::BeforeFightTriggerCallBack(BattleAgentController*, BattleAgentController* enemy) {
  Agent* target = AgentOf(enemy);
  if (!target) return;
  // Limited to the dodge the enemy has, so the change cannot take it below 0: level 5 at 0.02 asks
  // for 0.1, but an enemy with 0.06 loses just 0.06.
  const float decrease = std::min(static_cast<float>(skillLevel) * dodgeDecreaseBase, target->dodge());
  skill_math::ChangeUntilFightEnd(*target, PropertyType::Dodge, -decrease);
}
// Shows the full amount for the level, before the limit set by a particular enemy's dodge.
std::string WanQuanJIanShi::GetDisplayDescription() const {
  return FormatText("提高自身<color=white>(技能等级×2%)</color><color=red>{0}%</color>的命中率",
                    Percent(static_cast<float>(skillLevel) * dodgeDecreaseBase));
}
void WanQuanJIanShi::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("dodgeDecreaseBase", dodgeDecreaseBase);
}

void XiXue::HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) {
  Agent* owner = AgentOf(self);
  if (!owner || !isEffective(Chance(*this, fixTriggerProbability, triggerProbabilityBase))) return;
  // Works like AoShuJingJi but on physical damage, with a fixed amount added. The owner's
  // physicalHurtToEnemy must be filled in beforehand: 80 at a scaler of 0.3, with recovery 5 and
  // fixHealthAbsorb 10, heals 24 + 5 + 10 = 39.
  self->AddHealthGainAndShow(RoundToInt(static_cast<float>(owner->physicalHurtToEnemy) * healthAbsorbScaler +
                                        static_cast<float>(owner->healthRecovery()) + static_cast<float>(fixHealthAbsorb)));
  SetEffectAnims(self, enemy);
}
std::string XiXue::GetDisplayDescription() const {
  return FormatText(
      "每次攻击有<color=white>(技能等级×1%+5%)</color><color=red>{0}%</color>的概率将所造成物理伤害的30%转换为自身生命",
      Percent(Chance(*this, fixTriggerProbability, triggerProbabilityBase)));
}
void XiXue::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("fixTriggerProbability", fixTriggerProbability);
  f("triggerProbabilityBase", triggerProbabilityBase);
  f("healthAbsorbScaler", healthAbsorbScaler);
  f("fixHealthAbsorb", fixHealthAbsorb);
}

void YeXingBiaoJi::HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) {
  if (!AgentOf(enemy) || !isEffective(triggerProbability)) return;
  // The armour counterpart of LongZhiNingShi: the chance stays flat and the level sets the amount,
  // so level 6 with a base of 2 takes 12 armour.
  LowerEnemyUntilFightEnd(*this, self, enemy, PropertyType::Armor, skillLevel * armorDecreaseBase, "护甲降低");
}
std::string YeXingBiaoJi::GetDisplayDescription() const {
  return FormatText("每次攻击有20%的概率降低敌人<color=white>(技能等级×2)</color><color=red>{0}</color>的护甲,可叠加",
                    skillLevel * armorDecreaseBase);
}
void YeXingBiaoJi::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("armorDecreaseBase", armorDecreaseBase);
  f("triggerProbability", triggerProbability);
}

void ZhiMingJuDu::HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) {
  if (!AgentOf(enemy) || !isEffective(triggerdProbability)) return;
  // Worked out again at each trigger, so a change of level takes effect with the next poisoning:
  // level 4 with a base of 5 gives 20.
  poisonHurt = skillLevel * healthDecreaseBase;
  // The running poison is stopped before a new one starts, so a second trigger restarts the
  // duration instead of stacking another set of ticks. Without this the old routine would go on
  // with its handle overwritten.
  engine::StopRoutine(poisonRoutine_);
  // The handle is made before the routine starts and tested afterwards, so the effect is skipped
  // if the enemy is gone by then.
  engine::Handle<BattleAgentController> target(enemy);
  poisonRoutine_ = engine::StartRoutine(this, DurativeHurtTicks(this, self, enemy, poisonHurt, poisonDuration, false));
  // The effect is given the poison's own duration, which keeps the visual and the damage to the
  // same length.
  if (target && !enemyEffectAnimName.empty())
    target->SetEffectAnim(enemyEffectAnimName, nullptr, 0, static_cast<float>(poisonDuration), false);
}
std::string ZhiMingJuDu::GetDisplayDescription() const {
  return FormatText(
      "普通攻击有15%几率使敌人中毒，每秒损失<color=white>(技能等级×5)</color><color=red>{0}</color>的生命，持续3s",
      skillLevel * healthDecreaseBase);
}
void ZhiMingJuDu::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("triggerdProbability", triggerdProbability);
  f("healthDecreaseBase", healthDecreaseBase);
  f("poisonDuration", poisonDuration);
  // This value is derived, so whatever the visitor puts here lasts only until the next trigger
  // computes it again.
  f("poisonHurt", poisonHurt);
}

// A new skill of this group needs its own line here as well as its class, or this function will
// not make it known to the registry.
void RegisterPlayerTriggeredSkills(engine::ComponentRegistry& registry) {
  registry.Register<JueDuiFangYu>();
  registry.Register<KongJuQinXi>();
  registry.Register<LongZhiNingShi>();
  registry.Register<ManNiuTuTeng>();
  registry.Register<ShanDianLianJi>();
  registry.Register<CuiRuoDaJi>();
  registry.Register<AoShuJingJi>();
  registry.Register<ShenLuTuTeng>();
  registry.Register<WanQuanJIanShi>();
  registry.Register<XiXue>();
  registry.Register<YeXingBiaoJi>();
  registry.Register<ZhiMingJuDu>();
}

}  // namespace Quillmere
