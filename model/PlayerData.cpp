/*
 * Turns the live player into its saved record, and raises numbers in a record that lie below their
 * least value. The constructor reads the player's fields and getters and copies its item lists by
 * value through Copies, so the record holds no shared pointers. Repair works on a record that
 * already has its values, with AtLeast changing and logging one number at a time. Neither changes
 * the player; floor indices, equipment slots and skill records are checked later, in
 * Player::SetUpPlayerWithPlayerData.
 */
#include "model/PlayerData.h"

#include "engine/core/Log.h"
#include "model/Player.h"

namespace Quillmere {

namespace {
// Null entries are skipped, so the result can be shorter than the list: three pointers with one
// null give two records. The order of the rest is kept.
template <class T>
std::vector<T> Copies(const std::vector<std::shared_ptr<T>>& list) {
  std::vector<T> out;
  out.reserve(list.size());
  for (const auto& item : list)
    if (item) out.push_back(*item);
  return out;
}
// Sets a value below the least the game allows to that least, with a log line.
void AtLeast(int& value, int least, const std::string& file, const std::string& field) {
  // A value equal to the least passes without a log line: with a least of 1, 1 stays, while 0 and
  // -5 both become 1.
  if (value >= least) return;
  // Logged before the assignment, so the line shows the value that was read.
  engine::Log::Warning(file + ": " + field + " " + std::to_string(value) + " is below " + std::to_string(least) + "; " +
                       std::to_string(least) + " used");
  value = least;
}

// Entries are kept and only their counts change. A count of -3 at index 2 is logged under the
// field path plus "/2/itemCount" and becomes 0; the load then drops that entry in TakeItems.
template <class T>
void StackCountsAtLeastZero(std::vector<T>& stacks, const std::string& file, const std::string& field) {
  for (size_t i = 0; i < stacks.size(); ++i) AtLeast(stacks[i].itemCount, 0, file, field + "/" + std::to_string(i) + "/itemCount");
}

}  // namespace

// pointer goes in front of each field name, so an empty one gives paths such as "/health". No
// upper limits are applied here.
void PlayerData::Repair(const std::string& file, const std::string& pointer) {
  // The least level matters to levelling: at level 0 upgradeExprience gives 0, so a level-up would
  // cost nothing, while level 1 needs (2 * 1 + 100) * 1 = 102.
  AtLeast(agentLevel, 1, file, pointer + "/agentLevel");
  AtLeast(health, 1, file, pointer + "/health");
  AtLeast(totalGold, 0, file, pointer + "/totalGold");
  AtLeast(skillNumLeft, 0, file, pointer + "/skillNumLeft");
  AtLeast(experience, 0, file, pointer + "/experience");
  // These are the same three lists whose counts TakeItems tests on load; equipment and skill
  // scrolls are not handled as stacks in either place.
  StackCountsAtLeastZero(allConsumablesInBag, file, pointer + "/allConsumablesInBag");
  StackCountsAtLeastZero(allPropertyGemstonesInBag, file, pointer + "/allPropertyGemstonesInBag");
  StackCountsAtLeastZero(allSpecialItemsInBag, file, pointer + "/allSpecialItemsInBag");
}

// Fields not named in this list, such as agentIconName, exploreMaskStatus and titleQualifications,
// keep their defaults from the header. The bag's display order and the slot array are not stored
// either: loading rebuilds both from the item lists and their equipped flags. A new field has to
// be added here, in Fields and in the load to survive a round trip.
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
