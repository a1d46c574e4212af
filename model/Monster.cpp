/*
 * Gives a monster its base values from a table record and rebuilds its current values from the
 * base and skill layers. InitializeWithMonsterData fills the original fields and copies them to
 * the current values; ResetBattleAgentProperties later starts from those same fields. A change
 * made only to a current value is therefore lost at the next recompute.
 */
#include "model/Monster.h"

namespace Quillmere {

PropertyChange Monster::ResetBattleAgentProperties(bool toOriginalState) {
  // Must be taken before the first setter, because FinishRecompute is handed the values from
  // before the recompute.
  const Snapshot old = TakeSnapshot();

  // Each value is set afresh, not added to, so repeated calls do not pile up: base attack 20 with
  // a skill change of 5 passes 25 every time.
  SetMaxHealth(originalMaxHealth + maxHealthChangeFromSkill);
  SetMaxMana(originalMaxMana + maxManaChangeFromSkill);
  SetAttack(originalAttack + attackChangeFromSkill);
  SetMagicAttack(originalMagicAttack + magicAttackChangeFromSkill);
  SetArmor(originalArmor + armorChangeFromSkill);
  SetMagicResist(originalMagicResist + magicResistChangeFromSkill);
  SetArmorDecrease(originalArmorDecrease + armorDecreaseChangeFromSkill);
  SetMagicResistDecrease(originalMagicResistDecrease + magicResistDecreaseChangeFromSkill);
  SetMoveSpeed(originalMoveSpeed + moveSpeedChangeFromSkill);
  SetCrit(originalCrit + critChangeFromSkill);
  SetDodge(originalDodge + dodgeChangeFromSkill);
  SetExtraGold(originalExtraGold + extraGoldChangeFromSkill);
  SetExtraExperience(originalExtraExperience + extraExperienceChangeFromSkill);
  SetPhysicalHurtScaler(originalPhysicalHurtScaler + physicalHurtScalerChangeFromSkill);
  SetMagicalHurtScaler(originalMagicalHurtScaler + magicalHurtScalerChangeFromSkill);
  SetCritHurtScaler(originalCritHurtScaler + critHurtScalerChangeFromSkill);
  SetHealthRecovery(originalHealthRecovery + healthRecoveryChangeFromSkill);
  SetMagicRecovery(originalMagicRecovery + magicRecoveryChangeFromSkill);

  return FinishRecompute(old, toOriginalState, false, false);
}

void Monster::InitializeWithMonsterData(const MonsterData& data) {
  agentName = data.monsterName;
  agentLevel = 1;
  monsterId = data.monsterId;
  originalMaxHealth = data.originalMaxHealth;
  originalAttack = data.originalAttack;
  originalMagicAttack = data.originalMagicAttack;
  originalArmor = data.originalArmor;
  originalMagicResist = data.originalMagicResist;
  originalArmorDecrease = data.originalArmorDecrease;
  originalMagicResistDecrease = data.originalMagicResistDecrease;
  originalMoveSpeed = data.originalMoveSpeed;
  originalCrit = data.originalCrit;
  originalDodge = data.originalDodge;
  originalCritHurtScaler = data.originalCritHurtScaler;
  originalHealthRecovery = data.originalHealthRecovery;
  originalMagicRecovery = data.originalMagicRecovery;
  // Both hurt scalers start at 1 here, whatever the record holds.
  originalPhysicalHurtScaler = 1;
  originalMagicalHurtScaler = 1;
  SetAttackInterval(data.attackInterval);

  SetMaxHealth(originalMaxHealth);
  // Health follows the maximum and is read back through the getter, so the monster starts full at
  // the maximum actually in force.
  SetHealth(maxHealth());
  // The record has no mana field, so originalMaxMana keeps the value the object already had.
  SetMaxMana(originalMaxMana);
  SetMana(maxMana());
  SetAttack(originalAttack);
  SetMagicAttack(originalMagicAttack);
  SetArmor(originalArmor);
  SetMagicResist(originalMagicResist);
  SetArmorDecrease(originalArmorDecrease);
  SetMagicResistDecrease(originalMagicResistDecrease);
  SetMoveSpeed(originalMoveSpeed);
  SetCrit(originalCrit);
  SetDodge(originalDodge);
  SetPhysicalHurtScaler(1);
  SetMagicalHurtScaler(1);
  SetCritHurtScaler(originalCritHurtScaler);
}

void Monster::Reflect(engine::FieldVisitor& f) {
  // The base class is called first so that the inherited fields are visited too.
  Agent::Reflect(f);
  f("monsterId", monsterId);
  f("rewardExperience", rewardExperience);
  f("rewardGold", rewardGold);
  f("mAttackInterval", mAttackInterval);
  f("isBoss", isBoss);
  f("monsterSays", monsterSays);
}

}  // namespace Quillmere
