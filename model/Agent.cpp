/*
 * Supplies the shared parts of an agent's property recompute. A derived recompute is meant to take
 * a snapshot, rebuild the current values through the clamping setters, and then finish here, where
 * health and mana are settled and the differences reported. The skill changes form a separate
 * layer that can be cleared without touching the saved bases.
 */
#include "model/Agent.h"

#include "engine/core/GameObject.h"
#include "model/KeptRatio.h"

namespace Quillmere {

BattleAgentController* Agent::battleAgentCtr() {
  // Only a successful lookup is kept; after a miss the next call searches again.
  if (BattleAgentController* cached = mBattleAgentCtr.Get()) return cached;
  if (!gameObject()) return nullptr;
  BattleAgentController* found = gameObject()->GetComponent<BattleAgentController>();
  if (!found)
    if (engine::GameObject* child = gameObject()->FindChild("BattlePlayer"))
      found = child->GetComponent<BattleAgentController>();
  mBattleAgentCtr = found;
  return found;
}

// Zeroes the skill layer alone. The current values still include the old changes until the next
// recompute.
void Agent::ClearPropertyChangesFromSkill() {
  maxHealthChangeFromSkill = maxManaChangeFromSkill = 0;
  attackChangeFromSkill = magicAttackChangeFromSkill = 0;
  armorChangeFromSkill = magicResistChangeFromSkill = 0;
  armorDecreaseChangeFromSkill = magicResistDecreaseChangeFromSkill = 0;
  moveSpeedChangeFromSkill = 0;
  critChangeFromSkill = dodgeChangeFromSkill = 0;
  extraGoldChangeFromSkill = extraExperienceChangeFromSkill = 0;
  physicalHurtScalerChangeFromSkill = magicalHurtScalerChangeFromSkill = critHurtScalerChangeFromSkill = 0;
  healthRecoveryChangeFromSkill = magicRecoveryChangeFromSkill = 0;
}

Agent::Snapshot Agent::TakeSnapshot() const {
  // Filled by position, so this order must match the struct's. Dodge comes before crit, and
  // swapping these two floats would compile. Move speed and the hurt scalers are not captured, so
  // a recompute does not report them.
  return {maxHealth(), health(),      maxMana(),        mana(),        attack(),
          magicAttack(), armor(),     magicResist(),    armorDecrease(), magicResistDecrease(),
          dodge(),     crit(),        healthRecovery(), magicRecovery(), extraGold(),
          extraExperience()};
}

// The new maxima must be in place before this call, because SetHealth and SetMana clamp against
// them.
PropertyChange Agent::FinishRecompute(const Snapshot& old, bool toOriginalState, bool roundRatio, bool reportExtras) {
  if (toOriginalState) {
    SetHealth(maxHealth());
    SetMana(maxMana());
  } else {
    // For health 10 of 30 and a new maximum of 50, the ratio gives 16.67: 17 when rounded, 16 when
    // cut.
    auto kept = roundRatio ? KeptRatioRounded : KeptRatioCut;
    SetHealth(kept(old.health, old.maxHealth, maxHealth()));
    SetMana(kept(old.mana, old.maxMana, maxMana()));
  }
  // The differences come from clamped values. If attack was 5 and the rebuild works out -5, it is
  // stored as 0 and the reported change is -5, not -10.
  PropertyChange change(maxHealth() - old.maxHealth, maxMana() - old.maxMana, attack() - old.attack,
                        magicAttack() - old.magicAttack, armor() - old.armor, magicResist() - old.magicResist,
                        armorDecrease() - old.armorDecrease, magicResistDecrease() - old.magicResistDecrease,
                        dodge() - old.dodge, crit() - old.crit, 0, 0, 0, 0);
  if (reportExtras) {
    change.healthRecoveryChange = healthRecovery() - old.healthRecovery;
    change.magicRecoveryChange = magicRecovery() - old.magicRecovery;
    change.extraGoldChange = extraGold() - old.extraGold;
    change.extraExperienceChange = extraExperience() - old.extraExperience;
  }
  return change;
}

// Lists the bases and attached skills but neither the skill changes nor the current values, which
// a recompute has to rebuild.
void Agent::Reflect(engine::FieldVisitor& f) {
  f("agentName", agentName);
  f("agentLevel", agentLevel);
  f("originalMaxHealth", originalMaxHealth);
  f("originalMaxMana", originalMaxMana);
  f("originalAttack", originalAttack);
  f("originalMagicAttack", originalMagicAttack);
  f("originalArmor", originalArmor);
  f("originalMagicResist", originalMagicResist);
  f("originalArmorDecrease", originalArmorDecrease);
  f("originalMagicResistDecrease", originalMagicResistDecrease);
  f("originalMoveSpeed", originalMoveSpeed);
  f("originalCrit", originalCrit);
  f("originalDodge", originalDodge);
  f("originalExtraGold", originalExtraGold);
  f("originalExtraExperience", originalExtraExperience);
  f("originalPhysicalHurtScaler", originalPhysicalHurtScaler);
  f("originalMagicalHurtScaler", originalMagicalHurtScaler);
  f("originalCritHurtScaler", originalCritHurtScaler);
  f("originalHealthRecovery", originalHealthRecovery);
  f("originalMagicRecovery", originalMagicRecovery);
  f("skillsContainer", skillsContainer);
  f("attachedActiveSkills", attachedActiveSkills);
  f("attachedPermanentPassiveSkills", attachedPermanentPassiveSkills);
  f("attachedTriggeredSkills", attachedTriggeredSkills);
}

}  // namespace Quillmere
