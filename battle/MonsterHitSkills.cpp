/*
 * Rolls a chance on a monster's hit and, on success, weakens the player by an amount that grows
 * with the player's level. Three of the skills go through one shared helper, which checks a once
 * flag, rolls, lowers the property and shows the text and effect animations. The attack speed
 * skill takes its own path: it can succeed repeatedly, and its flag guards only the looping
 * animation. The flags that the skills declare themselves stay set until ClearOnceFlags resets
 * them.
 */
#include "battle/MonsterHitSkills.h"

#include "battle/SkillMath.h"

namespace Quillmere {

using namespace skill_math;

namespace {

// The player's level, which the hit skills grow with.
float PlayerLevel(const BattleAgentController& enemy) {
  // The agent from ShownAgent is preferred. The fallback reads enemy.agent without a null check,
  // so callers test it first.
  const Agent* shown = ShownAgent();
  return static_cast<float>(shown ? shown->agentLevel : enemy.agent->agentLevel);
}

// A lowering of one of the player's properties until the fight's end, at most once per
// fight: a = trunc(scaler x level + fixed).
bool LowerOnce(TriggeredPassiveSkill& skill, bool& onceFlag, float chance, BattleAgentController* self,
               BattleAgentController* enemy, PropertyType type, float scaler, int fixed, const char* tint) {
  // The flag is tested before the roll, so nothing is rolled once the skill has succeeded. A
  // failed roll leaves the flag clear, and a later hit may try again.
  if (!self || !enemy || !enemy->agent || onceFlag || !skill.isEffective(chance)) return false;
  onceFlag = true;
  // Truncated, not rounded: scaler 0.5 at level 7 with fixed 4 gives 7.5, so the property drops by
  // 7.
  const int a = static_cast<int>(scaler * PlayerLevel(*enemy) + static_cast<float>(fixed));
  ChangeUntilFightEnd(*enemy->agent, type, static_cast<float>(-a));
  enemy->AddTintTextToQueue(tint);
  skill.SetEffectAnims(self, enemy);
  return true;
}

}  // namespace

// The once flag is the inherited hasTriggered, while the armour and resist skills bring their own
// isTriggered.
void JiangDiGongJi::HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) {
  LowerOnce(*this, hasTriggered, triggeredProbability, self, enemy, PropertyType::Attack, attackDecreaseScaler,
            fixedAttackDecrease, "攻击\n降低");
}

void JiangDiGongJi::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("triggeredProbability", triggeredProbability);
  f("fixedAttackDecrease", fixedAttackDecrease);
  f("attackDecreaseScaler", attackDecreaseScaler);
}

// With a fixed decrease of 0.1 and a scaler of 0.01, level 10 asks for 1 - 0.1 - 0.1 = 0.8. Each
// success computes afresh from 1, so slowdowns do not pile up.
void JiangDiGongSu::HitTriggerCallBack(BattleAgentController*, BattleAgentController* enemy) {
  if (!enemy || !enemy->agent || !isEffective(triggeredProbability)) return;
  // Set, not multiplied; the controller keeps it above its positive floor.
  enemy->SetRoleAnimTimeScale(1 - fixedAttackSpeedDecreaseScaler * PlayerLevel(*enemy) - fixedAttackSpeedDecrease);
  enemy->AddTintTextToQueue("攻速\n降低");
  // The text is queued at every success, but the looping animation is started only at the first.
  if (effectAnimTriggered) return;
  PlayLooping(enemy, enemyEffectAnimName);
  effectAnimTriggered = true;
}

void JiangDiGongSu::ClearOnceFlags() {
  TriggeredPassiveSkill::ClearOnceFlags();
  effectAnimTriggered = false;
}

void JiangDiGongSu::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("triggeredProbability", triggeredProbability);
  f("fixedAttackSpeedDecrease", fixedAttackSpeedDecrease);
  f("fixedAttackSpeedDecreaseScaler", fixedAttackSpeedDecreaseScaler);
  f("effectAnimTriggered", effectAnimTriggered);
}

void JiangDiHuJia::HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) {
  LowerOnce(*this, isTriggered, triggeredProbability, self, enemy, PropertyType::Armor, armorDecreaseScaler,
            fixedArmorDecrease, "护甲\n降低");
}

void JiangDiHuJia::ClearOnceFlags() {
  TriggeredPassiveSkill::ClearOnceFlags();
  isTriggered = false;
}

void JiangDiHuJia::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("isTriggered", isTriggered);
  f("triggeredProbability", triggeredProbability);
  f("fixedArmorDecrease", fixedArmorDecrease);
  f("armorDecreaseScaler", armorDecreaseScaler);
}

void JiangDiKangXing::HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) {
  LowerOnce(*this, isTriggered, triggeredProbability, self, enemy, PropertyType::MagicResist, magicResistDecreaseScaler,
            fixedMagicResistDecrease, "抗性\n降低");
}

void JiangDiKangXing::ClearOnceFlags() {
  TriggeredPassiveSkill::ClearOnceFlags();
  isTriggered = false;
}

void JiangDiKangXing::Reflect(engine::FieldVisitor& f) {
  TriggeredPassiveSkill::Reflect(f);
  f("isTriggered", isTriggered);
  f("triggeredProbability", triggeredProbability);
  f("fixedMagicResistDecrease", fixedMagicResistDecrease);
  f("magicResistDecreaseScaler", magicResistDecreaseScaler);
}

}  // namespace Quillmere
