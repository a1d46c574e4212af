/*
 * A plain record whose Fields template hands every member, with its name, to a visitor, so reading
 * and writing can share one list. Monster::InitializeWithMonsterData copies the base values from
 * here into a monster's original fields.
 */
#pragma once
#include <string>

namespace Quillmere {

// One monster kind of the monster book, read from the monster table by the catalogue.
struct MonsterData {
  std::string monsterName;
  int monsterId = 0;
  int agentLevel = 1;
  int originalMaxHealth = 0;
  int originalAttack = 0;
  int originalMagicAttack = 0;
  int originalArmor = 0;
  int originalMagicResist = 0;
  int originalArmorDecrease = 0;
  int originalMagicResistDecrease = 0;
  int originalMoveSpeed = 0;
  float originalCrit = 0;
  float originalDodge = 0;
  float originalPhysicalHurtScaler = 1;
  float originalMagicalHurtScaler = 1;
  float originalCritHurtScaler = 0;
  int originalHealthRecovery = 0;
  int originalMagicRecovery = 0;
  // Reaches the monster through SetAttackInterval, which takes seconds.
  float attackInterval = 0;
  int rewardExperience = 0;
  int rewardGold = 0;
  int attackSpeedLevel = 0;
  int mosnterEvaluate = 0;
  std::string monsterStory;

  // Members are passed as lvalues, so a visitor may read or overwrite them. A new member has to be
  // added here as well, or visitors pass it by.
  template <class V> void Fields(V& v) {
    v("monsterName", monsterName);
    v("monsterId", monsterId);
    v("agentLevel", agentLevel);
    v("originalMaxHealth", originalMaxHealth);
    v("originalAttack", originalAttack);
    v("originalMagicAttack", originalMagicAttack);
    v("originalArmor", originalArmor);
    v("originalMagicResist", originalMagicResist);
    v("originalArmorDecrease", originalArmorDecrease);
    v("originalMagicResistDecrease", originalMagicResistDecrease);
    v("originalMoveSpeed", originalMoveSpeed);
    v("originalCrit", originalCrit);
    v("originalDodge", originalDodge);
    v("originalPhysicalHurtScaler", originalPhysicalHurtScaler);
    v("originalMagicalHurtScaler", originalMagicalHurtScaler);
    v("originalCritHurtScaler", originalCritHurtScaler);
    v("originalHealthRecovery", originalHealthRecovery);
    v("originalMagicRecovery", originalMagicRecovery);
    v("attackInterval", attackInterval);
    v("rewardExperience", rewardExperience);
    v("rewardGold", rewardGold);
    v("attackSpeedLevel", attackSpeedLevel);
    // The string is spelled like the member; changing it changes the name under which a visitor
    // sees the value.
    v("mosnterEvaluate", mosnterEvaluate);
    v("monsterStory", monsterStory);
  }
};

}  // namespace Quillmere
