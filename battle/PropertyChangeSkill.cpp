/*
 * Applies one property change to a fight controller's agent and words it for the floating tint
 * text. Using the skill picks the target, checks and sets hasTriggered, then hands the arithmetic
 * to ChangeProperty, which is static so that other skills can make the same change without an
 * instance. Additive properties also feed a ChangeFromSkill total on the agent, while maximum
 * health and mana rescale the current value instead.
 */
#include "battle/PropertyChangeSkill.h"

#include <cstdint>

#include "battle/BattleAgentController.h"
#include "model/Agent.h"

namespace Quillmere {

namespace {

// health × new maximum / old maximum in whole numbers; an old maximum of 0 gives 0.
int Rescaled(int value, int newMax, int oldMax) {
  // 50 health under a maximum going from 100 to 120 gives 50 × 120 / 100 = 60. The product is
  // taken in 64 bits because it can outgrow an int before the division brings it back.
  return oldMax == 0 ? 0 : static_cast<int>(static_cast<int64_t>(value) * newMax / oldMax);
}

std::string Tint(const char* name, float change) { return std::string(name) + (change > 0 ? "\n提升" : "\n降低"); }

}  // namespace

std::string PropertyChangeSkill::ChangeProperty(Agent& a, PropertyType type, float change) {
  // The cast cuts toward zero, so whole-number properties take 2 from 2.9 and -2 from -2.9.
  const int c = static_cast<int>(change);
  switch (type) {
    case PropertyType::MaxHealth: {
      int old = a.maxHealth();
      a.SetMaxHealth(old + c);
      // The maximum is read back after the setter, so the rescale follows what the agent now holds
      // rather than old + c.
      a.SetHealth(Rescaled(a.health(), a.maxHealth(), old));
      return Tint("生命上限", change);
    }
    case PropertyType::MaxMana: {
      int old = a.maxMana();
      a.SetMaxMana(old + c);
      a.SetMana(Rescaled(a.mana(), a.maxMana(), old));
      return Tint("魔法上限", change);
    }
    case PropertyType::Attack:
      // The property and its total move by the same c; a new additive case must feed both, or the
      // skill-change layer has no record of it.
      a.SetAttack(a.attack() + c), a.attackChangeFromSkill += c;
      return Tint("攻击", change);
    case PropertyType::MagicAttack:
      a.SetMagicAttack(a.magicAttack() + c), a.magicAttackChangeFromSkill += c;
      return Tint("魔攻", change);
    case PropertyType::MoveSpeed:
      a.SetMoveSpeed(a.moveSpeed() + c), a.moveSpeedChangeFromSkill += c;
      return Tint("移速", change);
    case PropertyType::Armor:
      a.SetArmor(a.armor() + c), a.armorChangeFromSkill += c;
      return Tint("护甲", change);
    case PropertyType::MagicResist:
      a.SetMagicResist(a.magicResist() + c), a.magicResistChangeFromSkill += c;
      return Tint("抗性", change);
    case PropertyType::ArmorDecrease:
      a.SetArmorDecrease(a.armorDecrease() + c), a.armorDecreaseChangeFromSkill += c;
      return Tint("护甲穿透", change);
    case PropertyType::MagicResistDecrease:
      a.SetMagicResistDecrease(a.magicResistDecrease() + c), a.magicResistDecreaseChangeFromSkill += c;
      return Tint("抗性穿透", change);
    // From here on the unrounded float is used: cast to int, a change of 0.05 would vanish.
    case PropertyType::Crit:
      a.SetCrit(a.crit() + change), a.critChangeFromSkill += change;
      return Tint("暴击", change);
    case PropertyType::Dodge:
      a.SetDodge(a.dodge() + change), a.dodgeChangeFromSkill += change;
      return Tint("闪避", change);
    case PropertyType::CritHurtScaler:
      a.SetCritHurtScaler(a.critHurtScaler() + change), a.critHurtScalerChangeFromSkill += change;
      return Tint("暴击伤害", change);
    default:
      return {};
  }
}

void PropertyChangeSkill::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  BattleAgentController* targetCtr = target == TargetAgent::Enemy ? enemy : self;
  if (!targetCtr || !targetCtr->agent) return;
  // A missing target has already returned, so it does not use up the flag. Without canOverlay a
  // second use does nothing until ClearOnceFlags.
  if (hasTriggered && !canOverlay) return;
  hasTriggered = true;
  std::string tint = ChangeProperty(*targetCtr->agent, propertyType, change);
  SetEffectAnims(self, enemy);
  targetCtr->AddTintTextToQueue(tint);
}

void PropertyChangeSkill::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("propertyType", propertyType);
  f("canOverlay", canOverlay);
  f("change", change);
  f("target", target);
}

}  // namespace Quillmere
