#include "model/PlayerData.h"

#include "model/Player.h"

namespace Quillmere {

namespace {
template <class T>
std::vector<T> Copies(const std::vector<std::shared_ptr<T>>& list) {
  std::vector<T> out;
  out.reserve(list.size());
  for (const auto& item : list)
    if (item) out.push_back(*item);
  return out;
}
}  // namespace

PlayerData::PlayerData(const Player& p)
    : agentName(p.agentName),
      agentLevel(p.agentLevel),
      originalMaxHealth(p.originalMaxHealth),
      originalMaxMana(p.originalMaxMana),
      originalAttack(p.originalAttack),
      originalMagicAttack(p.originalMagicAttack),
      originalArmor(p.originalArmor),
      originalMagicResist(p.originalMagicResist),
      originalArmorDecrease(p.originalArmorDecrease),
      originalMagicResistDecrease(p.originalMagicResistDecrease),
      originalAttackSpeed(p.originalAttackSpeed),
      originalMoveSpeed(p.originalMoveSpeed),
      originalCrit(p.originalCrit),
      originalDodge(p.originalDodge),
      originalExtraGold(p.originalExtraGold),
      originalExtraExperience(p.originalExtraExperience),
      originalPhysicalHurtScaler(p.originalPhysicalHurtScaler),
      originalMagicalHurtScaler(p.originalMagicalHurtScaler),
      originalCritHurtScaler(p.originalCritHurtScaler),
      originalHealthRecovery(p.originalHealthRecovery),
      originalMagicRecovery(p.originalMagicRecovery),
      maxHealth(p.maxHealth()),
      health(p.health()),
      maxMana(p.maxMana()),
      mana(p.mana()),
      attack(p.attack()),
      magicAttack(p.magicAttack()),
      armor(p.armor()),
      magicResist(p.magicResist()),
      armorDecrease(p.armorDecrease()),
      magicResistDecrease(p.magicResistDecrease()),
      attackSpeed(p.attackSpeed),
      moveSpeed(p.moveSpeed()),
      crit(p.crit()),
      dodge(p.dodge()),
      extraGold(p.extraGold()),
      extraExperience(p.extraExperience()),
      physicalHurtScaler(p.physicalHurtScaler()),
      magicalHurtScaler(p.magicalHurtScaler()),
      critHurtScaler(p.critHurtScaler()),
      healthRecovery(p.healthRecovery()),
      magicRecovery(p.magicRecovery()),
      allEquipmentsInBag(Copies(p.allEquipmentsInBag)),
      allConsumablesInBag(Copies(p.allConsumablesInBag)),
      allPropertyGemstonesInBag(Copies(p.allPropertyGemstonesInBag)),
      allSkillScrollsInBag(Copies(p.allSkillScrollsInBag)),
      allSpecialItemsInBag(Copies(p.allSpecialItemsInBag)),
      allLearnedSkillsRecord(p.allLearnedSkillsRecord),
      maxUnlockLevelIndex(p.maxUnlockLevelIndex),
      currentLevelIndex(p.currentLevelIndex),
      mapIndexRecord(p.mapIndexRecord),
      experience(p.experience),
      totalGold(p.totalGold),
      isNewPlayer(p.isNewPlayer),
      skillNumLeft(p.skillNumLeft),
      luckInOpenTreasure(p.luckInOpenTreasure),
      luckInMonsterTreasure(p.luckInMonsterTreasure),
      maxSimpleWordContinuousRightRecord(p.maxSimpleWordContinuousRightRecord),
      simpleWordContinuousRightRecord(p.simpleWordContinuousRightRecord),
      titleQualificationsOfSimple(p.titleQualificationsOfSimple),
      maxMediumWordContinuousRightRecord(p.maxMediumWordContinuousRightRecord),
      mediumWordContinuousRightRecord(p.mediumWordContinuousRightRecord),
      titleQualificationsOfMedium(p.titleQualificationsOfMedium),
      maxMasterWordContinuousRightRecord(p.maxMasterWordContinuousRightRecord),
      masterWordContinuousRightRecord(p.masterWordContinuousRightRecord),
      titleQualificationsOfMaster(p.titleQualificationsOfMaster),
      totalLearnedWordCount(p.totalLearnedWordCount),
      totalUngraspWordCount(p.totalUngraspWordCount),
      needChooseDifficulty(p.needChooseDifficulty),
      totaldefeatMonsterCount(p.totaldefeatMonsterCount),
      learnedWordsCountInCurrentExplore(p.learnedWordsCountInCurrentExplore),
      correctWordsCountInCurrentExplore(p.correctWordsCountInCurrentExplore),
      currentExploreStartDateString(p.currentExploreStartDateString),
      spellRecord(p.spellRecord),
      unusedPuzzleIds(p.unusedPuzzleIds),
      savePosition(p.savePosition),
      saveTowards(p.saveTowards) {}

}  // namespace Quillmere
