/*
 * Turns skill levels into property bonuses for the owning agent and into the numbers of the skill
 * descriptions. In most skills both come from level times skillSourceValue through the same small
 * helpers, so effect and text follow one formula; the two recovery skills use a gain method of
 * their own instead. Most effects add to the current property, so they rely on each recompute
 * starting from fresh values: a second run on the same values would add the bonus twice. The two
 * luck skills assign their field instead.
 */
#include "battle/PlayerPermanentSkills.h"

#include <algorithm>

#include "battle/BattleAgentController.h"
#include "battle/PropertyChangeSkill.h"
#include "engine/assets/ComponentRegistry.h"
#include "foundation/Rounding.h"
#include "model/FormatText.h"
#include "model/Player.h"

namespace Quillmere {

namespace {

// Gives null for a missing controller or a controller without an agent, and the effects then do
// nothing.
Agent* Owner(BattleAgentController* self) { return self ? self->agent.Get() : nullptr; }
// The luck fields belong to the player: other owners get none.
Player* OwningPlayer(BattleAgentController* self) { return dynamic_cast<Player*>(Owner(self)); }

float LevelTimesValue(const PermanentPassiveSkill& s) { return static_cast<float>(s.skillLevel) * s.skillSourceValue; }
// For whole-number properties: level 3 with a value of 8 gives 24.
int NearLevelTimesValue(const PermanentPassiveSkill& s) { return RoundToInt(LevelTimesValue(s)); }
// For showing a fraction as a percentage: 0.15 becomes 15. It serves the texts only; the effects
// use the unscaled value.
int PercentOfLevelTimesValue(const PermanentPassiveSkill& s) { return RoundToInt(LevelTimesValue(s) * 100.0f); }

}  // namespace

// The sum goes through the setter rather than into the field, so the setter's clamping applies to
// the total and not to the bonus alone.
void JianShiWuZhuang::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Agent* a = Owner(self)) a->SetArmor(a->armor() + NearLevelTimesValue(*this));
}
// The coefficient in the brackets is fixed text, while the number after it is computed from
// skillSourceValue. When the value in the skill's data changes, the bracket has to be edited by
// hand, here and in the descriptions below.
std::string JianShiWuZhuang::GetDisplayDescription() const {
  return FormatText("永久提升<color=white>(技能等级×8)</color><color=red>{0}</color>的护甲", NearLevelTimesValue(*this));
}

void JingShenJiZhong::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Agent* a = Owner(self)) a->SetMagicResist(a->magicResist() + NearLevelTimesValue(*this));
}
std::string JingShenJiZhong::GetDisplayDescription() const {
  return FormatText("永久提升<color=white>(技能等级×10)</color><color=red>{0}</color>的抗性", NearLevelTimesValue(*this));
}

// The multiplier is a fraction, so the bonus is added unrounded; rounding 0.15 to a whole number
// would lose it.
void JingZhunDaJi::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Agent* a = Owner(self)) a->SetCritHurtScaler(a->critHurtScaler() + LevelTimesValue(*this));
}
std::string JingZhunDaJi::GetDisplayDescription() const {
  return FormatText("永久提升<color=white>(技能等级×5%)</color><color=red>{0}%</color>的暴击伤害",
                    PercentOfLevelTimesValue(*this));
}

// The speed gain is a share of the move speed found at this moment, so bonuses already laid on it
// count too. Speed 200 at level 5 with a value of 0.02 gains 20 and becomes 220.
void JiSu::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  Agent* a = Owner(self);
  if (!a) return;
  const int m = a->moveSpeed();
  a->SetMoveSpeed(m + RoundToInt(static_cast<float>(m) * skillSourceValue * static_cast<float>(skillLevel)));
  // Only a Player has the attack speed class. The step is one class whatever the skill level, and
  // the cap keeps the cast within the enum's VeryFast.
  if (Player* player = dynamic_cast<Player*>(a))
    player->attackSpeed = static_cast<AttackSpeed>(std::min(static_cast<int>(player->attackSpeed) + 1,
                                                            static_cast<int>(AttackSpeed::VeryFast)));
}
// Only the move speed share is filled in; the attack speed step is plain text because it does not
// depend on the level.
std::string JiSu::GetDisplayDescription() const {
  return FormatText(
      "永久提升<color=white>(技能等级×2%)</color><color=red>{0}%</color>的行走速度，永久提升一个等级的攻击速度(攻速最多可提升至极快)",
      PercentOfLevelTimesValue(*this));
}

void PoJia::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Agent* a = Owner(self)) a->SetArmorDecrease(a->armorDecrease() + NearLevelTimesValue(*this));
}
std::string PoJia::GetDisplayDescription() const {
  return FormatText("永久提升<color=white>(技能等级×6)</color><color=red>{0}</color>的护甲穿透", NearLevelTimesValue(*this));
}

void QiJiShengZhang::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Agent* a = Owner(self)) a->SetExtraExperience(a->extraExperience() + NearLevelTimesValue(*this));
}
std::string QiJiShengZhang::GetDisplayDescription() const {
  return FormatText("永久提升<color=white>(技能等级×5)</color><color=red>{0}</color>的额外经验", NearLevelTimesValue(*this));
}

// Dodge is a chance kept as a fraction: level 4 with a value of 0.01 adds 0.04, which the
// description shows as 4%.
void CanYing::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Agent* a = Owner(self)) a->SetDodge(a->dodge() + LevelTimesValue(*this));
}
std::string CanYing::GetDisplayDescription() const {
  return FormatText("永久提升<color=white>(技能等级×1%)</color><color=red>{0}%</color>的闪避率", PercentOfLevelTimesValue(*this));
}

// A negative product counts as 0 here, so this skill can never lower the owner's penetration.
void AoShuChuanTou::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Agent* a = Owner(self)) a->SetMagicResistDecrease(a->magicResistDecrease() + std::max(0, NearLevelTimesValue(*this)));
}
std::string AoShuChuanTou::GetDisplayDescription() const {
  return FormatText("永久提高<color=white>(技能等级×6)</color><color=red>{0}</color>的抗性穿透", NearLevelTimesValue(*this));
}

// Goes through ChangeProperty instead of a setter because current health has to move along with
// its maximum. The amount is rounded first, so it equals the number in the description.
void ShenQuQiangHua::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Agent* a = Owner(self))
    PropertyChangeSkill::ChangeProperty(*a, PropertyType::MaxHealth, static_cast<float>(NearLevelTimesValue(*this)));
}
std::string ShenQuQiangHua::GetDisplayDescription() const {
  return FormatText("永久提升<color=white>(技能等级×100)</color><color=red>{0}</color>的生命上限", NearLevelTimesValue(*this));
}

void Shuangjianzitai::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Agent* a = Owner(self)) a->SetCrit(a->crit() + LevelTimesValue(*this));
}
std::string Shuangjianzitai::GetDisplayDescription() const {
  return FormatText("永久提升<color=white>(技能等级×1%)</color><color=red>{0}%</color>的暴击率", PercentOfLevelTimesValue(*this));
}

// Assigned, not added, so running it again leaves the same value, and whatever the field held
// before is replaced.
void TanLanLueDuo::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Player* player = OwningPlayer(self)) player->extraLuckInMonsterTreasure = NearLevelTimesValue(*this);
}
// The luck value is already in percentage points, so it is shown without the factor of 100: level
// 4 with a value of 2 gives 8%.
std::string TanLanLueDuo::GetDisplayDescription() const {
  return FormatText("永久提高<color=white>(技能等级×2%)</color><color=red>{0}%</color>怪物掉落物品的概率",
                    NearLevelTimesValue(*this));
}

// Uses ChangeProperty for the same reason as the maximum health skill: current mana follows the
// new maximum.
void TouNaoQiangHua::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Agent* a = Owner(self))
    PropertyChangeSkill::ChangeProperty(*a, PropertyType::MaxMana, static_cast<float>(NearLevelTimesValue(*this)));
}
std::string TouNaoQiangHua::GetDisplayDescription() const {
  return FormatText("永久提升<color=white>(技能等级×30)</color><color=red>{0}</color>的最大魔法", NearLevelTimesValue(*this));
}

void TouQie::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Agent* a = Owner(self)) a->SetExtraGold(a->extraGold() + NearLevelTimesValue(*this));
}
std::string TouQie::GetDisplayDescription() const {
  return FormatText("永久提升<color=white>(技能等级×1)</color><color=red>{0}</color>的额外金币", NearLevelTimesValue(*this));
}

// Also an assignment in percentage points, made only when the owner is a Player.
void XingYunJiaCheng::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Player* player = OwningPlayer(self)) player->extraLuckInOpenTreasure = NearLevelTimesValue(*this);
}
std::string XingYunJiaCheng::GetDisplayDescription() const {
  return FormatText("永久提高<color=white>(技能等级×2%)</color><color=red>{0}%</color>普通宝箱开出金色装备的概率",
                    NearLevelTimesValue(*this));
}

void YongWangZhiQian::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Agent* a = Owner(self)) a->SetAttack(a->attack() + NearLevelTimesValue(*this));
}
std::string YongWangZhiQian::GetDisplayDescription() const {
  return FormatText("永久提升<color=white>(技能等级×5)</color><color=red>{0}</color>的物理攻击", NearLevelTimesValue(*this));
}

// The gain ignores skillSourceValue. With a fixed part of 5 and 3 a level, level 2 gives 5 + 2 x 3
// = 11.
void JiXianZhiHui::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Agent* a = Owner(self)) a->SetMagicRecovery(a->magicRecovery() + MagicRecoveryGain());
}
std::string JiXianZhiHui::GetDisplayDescription() const {
  return FormatText("永久提高<color=white>(技能等级×3+5)</color><color=red>{0}</color>的魔法回复", MagicRecoveryGain());
}
// The base call comes first and visits the inherited fields, skillSourceValue among them, though
// the gain does not use it.
void JiXianZhiHui::Reflect(engine::FieldVisitor& f) {
  PermanentPassiveSkill::Reflect(f);
  f("fixMagicRecoveryIncrease", fixMagicRecoveryIncrease);
  f("magicRecoveryIncreaseBase", magicRecoveryIncreaseBase);
}

// Built like the magic recovery skill: effect and description both call HealthRecoveryGain, so a
// change to the formula reaches both.
void XinZangQiangHua::ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController*) {
  if (Agent* a = Owner(self)) a->SetHealthRecovery(a->healthRecovery() + HealthRecoveryGain());
}
std::string XinZangQiangHua::GetDisplayDescription() const {
  return FormatText("永久提高<color=white>(技能等级×3+5)</color><color=red>{0}</color>的生命回复", HealthRecoveryGain());
}
void XinZangQiangHua::Reflect(engine::FieldVisitor& f) {
  PermanentPassiveSkill::Reflect(f);
  f("fixHealthRecoveryGain", fixHealthRecoveryGain);
  f("healthRecoveryGainBase", healthRecoveryGainBase);
}

// Covers all seventeen classes of the header. A skill class added there needs its own line here to
// be registered along with them.
void RegisterPlayerPermanentSkills(engine::ComponentRegistry& registry) {
  registry.Register<JianShiWuZhuang>();
  registry.Register<JingShenJiZhong>();
  registry.Register<JingZhunDaJi>();
  registry.Register<JiSu>();
  registry.Register<JiXianZhiHui>();
  registry.Register<PoJia>();
  registry.Register<QiJiShengZhang>();
  registry.Register<CanYing>();
  registry.Register<AoShuChuanTou>();
  registry.Register<ShenQuQiangHua>();
  registry.Register<Shuangjianzitai>();
  registry.Register<TanLanLueDuo>();
  registry.Register<TouNaoQiangHua>();
  registry.Register<TouQie>();
  registry.Register<XingYunJiaCheng>();
  registry.Register<XinZangQiangHua>();
  registry.Register<YongWangZhiQian>();
}

}  // namespace Quillmere
