/*
 * Defines the plain value record that stands between the live player and its JSON form. Data goes
 * out through the constructor that takes a Player and comes back through
 * Player::SetUpPlayerWithPlayerData, while Fields gives a visitor the name and a reference for
 * each member, so one list of names can serve both reading and writing. Repair is meant for a
 * record that has been read, before it is handed to the player. The size limits passed in Fields
 * bound the item, skill and per-floor lists.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/RecordJson.h"
#include "model/Consumables.h"
#include "model/Equipment.h"
#include "model/ItemEnums.h"
#include "model/MyTowards.h"
#include "model/PropertyGemstone.h"
#include "model/SkillModel.h"
#include "model/SkillScroll.h"
#include "model/SpecialItem.h"

namespace Quillmere {

// A forward declaration is enough because the constructor only takes a reference; its body, which
// needs the full class, is in the .cpp. Player.h likewise only declares PlayerData, so neither
// header includes the other.
class Player;

// The saved form of the one player, the content of the player file and of the new-game
// template. Made from the player right before it is written, and handed back to
// Player::SetUpPlayerWithPlayerData when a save is loaded. The item lists hold copies of
// the player's items, so changing the record never changes the player and back.
struct PlayerData {
  using Titles = std::array<bool, 6>;

  std::string agentName;
  // Not filled from the player and not read back by the load, as with isActive below.
  std::string agentIconName;
  bool isActive = true;
  // Defaults to 0, which is below the least level of 1 that Repair enforces, so a file without
  // this field needs Repair to get a usable level.
  int agentLevel = 0;
  // The original... fields are the base values. A level-up raises a base value and its current
  // counterpart by the same amount, which is why both sets are stored.
  int originalMaxHealth = 0;
  int originalMaxMana = 0;
  int originalAttack = 0;
  int originalMagicAttack = 0;
  int originalArmor = 0;
  int originalMagicResist = 0;
  int originalArmorDecrease = 0;
  int originalMagicResistDecrease = 0;
  AttackSpeed originalAttackSpeed = AttackSpeed::Slow;
  int originalMoveSpeed = 0;
  float originalCrit = 0;
  float originalDodge = 0;
  int originalExtraGold = 0;
  int originalExtraExperience = 0;
  float originalPhysicalHurtScaler = 0;
  float originalMagicalHurtScaler = 0;
  float originalCritHurtScaler = 0;
  int originalHealthRecovery = 0;
  int originalMagicRecovery = 0;
  // From here to magicRecovery are the current values, taken from the player's getters. The load
  // sets them first and then ends with ResetBattleAgentProperties(false), after slots and skills
  // are in place.
  int maxHealth = 0;
  int health = 0;
  int maxMana = 0;
  int mana = 0;
  int attack = 0;
  int magicAttack = 0;
  int armor = 0;
  int magicResist = 0;
  int armorDecrease = 0;
  int magicResistDecrease = 0;
  AttackSpeed attackSpeed = AttackSpeed::Slow;
  int moveSpeed = 0;
  float crit = 0;
  float dodge = 0;
  int extraGold = 0;
  int extraExperience = 0;
  float physicalHurtScaler = 0;
  float magicalHurtScaler = 0;
  float critHurtScaler = 0;
  int healthRecovery = 0;
  int magicRecovery = 0;
  // Holds worn and carried pieces together. Only each piece's equiped flag tells them apart, and
  // the load derives the slots from it, so changing the order here can change which piece wins a
  // contested slot.
  std::vector<Equipment> allEquipmentsInBag;
  std::vector<Consumables> allConsumablesInBag;
  std::vector<PropertyGemstone> allPropertyGemstonesInBag;
  std::vector<SkillScroll> allSkillScrollsInBag;
  std::vector<SpecialItem> allSpecialItemsInBag;
  // Id and level of each learned skill; the skill objects are generated again from these on load.
  // The first record of an id wins, and later repeats are dropped.
  std::vector<SkillModel> allLearnedSkillsRecord;
  int maxUnlockLevelIndex = 0;
  int currentLevelIndex = 0;
  // May be empty, which means not dealt yet: Player::GetMapIndex deals it on first use. Otherwise
  // it must hold one level file index per floor, or the load deals a new one.
  std::vector<int> mapIndexRecord;
  int experience = 0;
  int totalGold = 0;
  bool isNewPlayer = false;
  // Unspent skill points: a level-up adds one, an upgrade takes the skill's current level.
  int skillNumLeft = 0;
  // Neither the constructor nor the load uses this value, so a record made from the player carries
  // 0.
  int exploreMaskStatus = 0;
  int luckInOpenTreasure = 0;
  int luckInMonsterTreasure = 0;
  int maxSimpleWordContinuousRightRecord = 0;
  int simpleWordContinuousRightRecord = 0;
  Titles titleQualificationsOfSimple{};
  int maxMediumWordContinuousRightRecord = 0;
  int mediumWordContinuousRightRecord = 0;
  Titles titleQualificationsOfMedium{};
  int maxMasterWordContinuousRightRecord = 0;
  int masterWordContinuousRightRecord = 0;
  Titles titleQualificationsOfMaster{};
  // This group without a difficulty in its name is likewise left at its defaults by the
  // constructor and ignored by the load; the Simple, Medium and Master groups are the ones carried
  // over.
  int maxWordContinuousRightRecord = 0;
  int wordContinuousRightRecord = 0;
  Titles titleQualifications{};
  // Written from the player, but on load this count and the next are taken from ModelDataSource
  // instead of the record.
  int totalLearnedWordCount = 0;
  int totalUngraspWordCount = 0;
  bool needChooseDifficulty = false;
  int totaldefeatMonsterCount = 0;
  int learnedWordsCountInCurrentExplore = 0;
  int correctWordsCountInCurrentExplore = 0;
  std::string currentExploreStartDateString;
  std::vector<std::string> spellRecord;
  // Puzzle ids still to be drawn. Empty is valid and makes the next draw refill the pool; ids
  // outside the puzzle table are dropped on load.
  std::vector<int> unusedPuzzleIds;
  engine::Vector3 savePosition{-1, -1, -1};
  // Stored as an enum but checked on load, where a value outside the range up to MyTowards::Right
  // becomes Up.
  MyTowards saveTowards = MyTowards::Up;

  // What a save can hold in play: the largest bag (three pages of 21 and the seven
  // slots), more learned skills than there are templates, one entry per floor. Longer
  // lists in a file are cut to these when read.
  static constexpr size_t kMostBagEntries = 3 * 21 + 7;
  // Bounds the list before loading generates a skill object for each accepted record.
  static constexpr size_t kMostLearnedSkills = 256;
  // Must agree with CommonData::maxLevelIndex + 1, the count the load compares mapIndexRecord
  // with; a smaller number here would cut a full record and have the floors dealt again.
  static constexpr size_t kFloorCount = 51;

  // Gives an empty record for a reader to fill through Fields; members the reader does not set
  // keep the defaults above.
  PlayerData() = default;
  explicit PlayerData(const Player& player);

  // Brings values a file may hold out of range back into it, logging each repair with
  // the file and field: a level below 1, health of 0 or below (loading never kills),
  // negative gold, skill points, experience and stack counts.
  void Repair(const std::string& file, const std::string& pointer);

  // Members are passed by non-const reference so that a visitor can assign them, which also means
  // a visitor that only reads needs a non-const record. The name strings are independent of the
  // C++ names: renaming a member leaves the stored name alone, while editing a string changes what
  // a reader looks for.
  template <class V> void Fields(V& v) {
    v("agentName", agentName);
    v("agentIconName", agentIconName);
    v("isActive", isActive);
    v("agentLevel", agentLevel);
    v("originalMaxHealth", originalMaxHealth);
    v("originalMaxMana", originalMaxMana);
    v("originalAttack", originalAttack);
    v("originalMagicAttack", originalMagicAttack);
    v("originalArmor", originalArmor);
    v("originalMagicResist", originalMagicResist);
    v("originalArmorDecrease", originalArmorDecrease);
    v("originalMagicResistDecrease", originalMagicResistDecrease);
    v("originalAttackSpeed", originalAttackSpeed);
    v("originalMoveSpeed", originalMoveSpeed);
    v("originalCrit", originalCrit);
    v("originalDodge", originalDodge);
    v("originalExtraGold", originalExtraGold);
    v("originalExtraExperience", originalExtraExperience);
    v("originalPhysicalHurtScaler", originalPhysicalHurtScaler);
    v("originalMagicalHurtScaler", originalMagicalHurtScaler);
    v("originalCritHurtScaler", originalCritHurtScaler);
    v("originalHealthRecovery", originalHealthRecovery);
    v("originalMagicRecovery", originalMagicRecovery);
    v("maxHealth", maxHealth);
    v("health", health);
    v("maxMana", maxMana);
    v("mana", mana);
    v("attack", attack);
    v("magicAttack", magicAttack);
    v("armor", armor);
    v("magicResist", magicResist);
    v("armorDecrease", armorDecrease);
    v("magicResistDecrease", magicResistDecrease);
    v("attackSpeed", attackSpeed);
    v("moveSpeed", moveSpeed);
    v("crit", crit);
    v("dodge", dodge);
    v("extraGold", extraGold);
    v("extraExperience", extraExperience);
    v("physicalHurtScaler", physicalHurtScaler);
    v("magicalHurtScaler", magicalHurtScaler);
    v("critHurtScaler", critHurtScaler);
    v("healthRecovery", healthRecovery);
    v("magicRecovery", magicRecovery);
    // The limit applies to each list by itself, not to the five together: 3 * 21 + 7 = 70 entries
    // per list.
    v("allEquipmentsInBag", allEquipmentsInBag, record_json::AtMost{kMostBagEntries});
    v("allConsumablesInBag", allConsumablesInBag, record_json::AtMost{kMostBagEntries});
    v("allPropertyGemstonesInBag", allPropertyGemstonesInBag, record_json::AtMost{kMostBagEntries});
    v("allSkillScrollsInBag", allSkillScrollsInBag, record_json::AtMost{kMostBagEntries});
    v("allSpecialItemsInBag", allSpecialItemsInBag, record_json::AtMost{kMostBagEntries});
    v("allLearnedSkillsRecord", allLearnedSkillsRecord, record_json::AtMost{kMostLearnedSkills});
    v("maxUnlockLevelIndex", maxUnlockLevelIndex);
    v("currentLevelIndex", currentLevelIndex);
    v("mapIndexRecord", mapIndexRecord, record_json::AtMost{kFloorCount});
    v("experience", experience);
    v("totalGold", totalGold);
    v("isNewPlayer", isNewPlayer);
    v("skillNumLeft", skillNumLeft);
    v("exploreMaskStatus", exploreMaskStatus);
    v("luckInOpenTreasure", luckInOpenTreasure);
    v("luckInMonsterTreasure", luckInMonsterTreasure);
    v("maxSimpleWordContinuousRightRecord", maxSimpleWordContinuousRightRecord);
    v("simpleWordContinuousRightRecord", simpleWordContinuousRightRecord);
    v("titleQualificationsOfSimple", titleQualificationsOfSimple);
    v("maxMediumWordContinuousRightRecord", maxMediumWordContinuousRightRecord);
    v("mediumWordContinuousRightRecord", mediumWordContinuousRightRecord);
    v("titleQualificationsOfMedium", titleQualificationsOfMedium);
    v("maxMasterWordContinuousRightRecord", maxMasterWordContinuousRightRecord);
    v("masterWordContinuousRightRecord", masterWordContinuousRightRecord);
    v("titleQualificationsOfMaster", titleQualificationsOfMaster);
    v("maxWordContinuousRightRecord", maxWordContinuousRightRecord);
    v("wordContinuousRightRecord", wordContinuousRightRecord);
    v("titleQualifications", titleQualifications);
    v("totalLearnedWordCount", totalLearnedWordCount);
    v("totalUngraspWordCount", totalUngraspWordCount);
    v("needChooseDifficulty", needChooseDifficulty);
    v("totaldefeatMonsterCount", totaldefeatMonsterCount);
    v("learnedWordsCountInCurrentExplore", learnedWordsCountInCurrentExplore);
    v("correctWordsCountInCurrentExplore", correctWordsCountInCurrentExplore);
    v("currentExploreStartDateString", currentExploreStartDateString);
    // Shares the floor limit with mapIndexRecord, but the load copies it without checking its
    // length.
    v("spellRecord", spellRecord, record_json::AtMost{kFloorCount});
    v("unusedPuzzleIds", unusedPuzzleIds);
    v("savePosition", savePosition);
    v("saveTowards", saveTowards);
  }
};

}  // namespace Quillmere
