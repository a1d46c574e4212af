// Checks of the floor tables: the level content of every floor, the monster table, and
// the item grades that monster drops and spell rewards can ask for.
#include <set>

#include "model/ItemEnums.h"
#include "tools/tables/TableChecks.h"

namespace Quillmere::tools {

namespace {

const char* const kLevelsFile = "Data/GameLevelDatas.json";
const char* const kMonstersFile = "Data/MonstersData.json";

// Floors count from 0, so the boss floors are 4, 9, 14 and so on.
bool IsBossFloor(int floor) { return (floor + 1) % 5 == 0; }

// The caller passes the pointer of the list, and each bad id adds its own position, so the third
// entry is reported at ".../2". An empty list is an error in itself.
void CheckItemIdList(const ShippedTables& tables, const std::vector<int>& ids, const std::string& at, Report& report) {
  if (ids.empty()) report.Error(kLevelsFile, at, "empty item list");
  for (size_t k = 0; k < ids.size(); ++k)
    if (!tables.ItemExists(ids[k])) report.Error(kLevelsFile, at + "/" + std::to_string(k), "no item " + std::to_string(ids[k]));
}

// Reports every problem rather than stopping at the first: a wrong number of floors still lets
// each present floor be checked.
void CheckLevels(const ShippedTables& tables, Report& report) {
  const auto& levels = tables.levels;
  if (levels.size() != ShippedTables::kFloorCount)
    report.Error(kLevelsFile, "/Items", std::to_string(levels.size()) + " floors, expected " +
                                            std::to_string(ShippedTables::kFloorCount));
  std::set<int> monsterIds;
  for (const MonsterData& m : tables.monsters) monsterIds.insert(m.monsterId);
  for (size_t f = 0; f < levels.size(); ++f) {
    const VyrGameLevelData& level = levels[f];
    // The position in the table serves as the floor number, both for IsBossFloor and for the
    // grades in CheckRewardGrades, so an entry out of order would be checked by another floor's
    // rules.
    if (level.gameLevelIndex != static_cast<int>(f))
      report.Error(kLevelsFile, ItemPointer(f, "gameLevelIndex"), "entry " + std::to_string(f) + " is not in floor order");
    CheckItemIdList(tables, level.itemIdsInPot, ItemPointer(f, "itemIdsInPot"), report);
    CheckItemIdList(tables, level.itemIdsInBucket, ItemPointer(f, "itemIdsInBucket"), report);
    CheckItemIdList(tables, level.itemIdsInNormalTreasureBox, ItemPointer(f, "itemIdsInNormalTreasureBox"), report);
    // These ids are held only to the range 1 to 27, while monsterIdsOfCurrentLevel below must name
    // entries that the monster table really has.
    for (size_t k = 0; k < level.monsterIds.size(); ++k)
      if (level.monsterIds[k] < 1 || level.monsterIds[k] > 27)
        report.Error(kLevelsFile, ItemPointer(f, "monsterIds/" + std::to_string(k)), "not a monster id 1 to 27");
    for (size_t k = 0; k < level.monsterIdsOfCurrentLevel.size(); ++k)
      if (!monsterIds.count(level.monsterIdsOfCurrentLevel[k]))
        report.Error(kLevelsFile, ItemPointer(f, "monsterIdsOfCurrentLevel/" + std::to_string(k)), "no monster in the monster table");
    // On other floors bossId is not looked at, so it may hold any value there.
    if (IsBossFloor(static_cast<int>(f)) && (level.bossId < 101 || level.bossId > 110))
      report.Error(kLevelsFile, ItemPointer(f, "bossId"), "a boss floor needs a boss id 101 to 110");
    // The two tests together also rule out a negative maximum. Equal bounds pass and give a fixed
    // amount.
    if (level.goldAmountRange.minimum < 0 || level.goldAmountRange.minimum > level.goldAmountRange.maximum)
      report.Error(kLevelsFile, ItemPointer(f, "goldAmountRange"), "minimum not within 0 to maximum");
  }
}

void CheckMonsters(const ShippedTables& tables, Report& report) {
  std::set<int> seen;
  for (size_t i = 0; i < tables.monsters.size(); ++i) {
    const MonsterData& m = tables.monsters[i];
    bool known = (m.monsterId >= 1 && m.monsterId <= 27) || (m.monsterId >= 101 && m.monsterId <= 110);
    if (!known) report.Error(kMonstersFile, ItemPointer(i, "monsterId"), "not a monster id 1 to 27 or 101 to 110");
    // The insert fails only for an id seen before, so the error lands on the later entry and not
    // on the first.
    if (!seen.insert(m.monsterId).second) report.Error(kMonstersFile, ItemPointer(i, "monsterId"), "duplicate monster id");
    if (m.monsterName.empty()) report.Error(kMonstersFile, ItemPointer(i, "monsterName"), "empty name");
    if (m.agentLevel < 1) report.Error(kMonstersFile, ItemPointer(i, "agentLevel"), "below 1");
    if (m.originalMaxHealth <= 0) report.Error(kMonstersFile, ItemPointer(i, "originalMaxHealth"), "not positive");
    if (m.originalMoveSpeed < 20 || m.originalMoveSpeed > 100)
      report.Error(kMonstersFile, ItemPointer(i, "originalMoveSpeed"), "outside 20 to 100");
    // Both bounds are allowed: 0 and 0.9 pass.
    for (auto [field, value] : {std::pair{"originalCrit", m.originalCrit}, {"originalDodge", m.originalDodge}})
      if (value < 0 || value > 0.9f) report.Error(kMonstersFile, ItemPointer(i, field), "outside 0 to 0.9");
    // Whole-number fields that may be 0 but not negative. The text beside each value becomes the
    // JSON pointer of its error, so it has to match the field name in the table.
    const std::pair<const char*, int> counts[] = {
        {"originalAttack", m.originalAttack}, {"originalMagicAttack", m.originalMagicAttack},
        {"originalArmor", m.originalArmor}, {"originalMagicResist", m.originalMagicResist},
        {"originalArmorDecrease", m.originalArmorDecrease}, {"originalMagicResistDecrease", m.originalMagicResistDecrease},
        {"originalHealthRecovery", m.originalHealthRecovery}, {"originalMagicRecovery", m.originalMagicRecovery},
        {"rewardExperience", m.rewardExperience}, {"rewardGold", m.rewardGold}};
    for (auto [field, value] : counts)
      if (value < 0) report.Error(kMonstersFile, ItemPointer(i, field), "negative");
    if (m.attackInterval < 0) report.Error(kMonstersFile, ItemPointer(i, "attackInterval"), "negative");
    // NoInterval is taken as the highest attack speed; an enum value added after it would be
    // rejected here.
    if (m.attackSpeedLevel < 0 || m.attackSpeedLevel > static_cast<int>(AttackSpeed::NoInterval))
      report.Error(kMonstersFile, ItemPointer(i, "attackSpeedLevel"), "not an attack speed");
  }
}

// The text in why opens the message and names who asks for the grade. One equipment definition of
// that grade, of any type, is enough.
void RequireEquipmentGrade(const ShippedTables& tables, int grade, const std::string& at, const std::string& why,
                           Report& report) {
  if (!tables.EquipmentGradeExists(grade))
    report.Error(kLevelsFile, at, why + " asks for equipment of grade " + std::to_string(grade) + ", which no definition has");
}

}  // namespace

void CheckFloorTables(const ShippedTables& tables, Report& report) {
  CheckLevels(tables, report);
  CheckMonsters(tables, report);
}

// Works out which item grades the drops and spell rewards can ask for, and reports each one that
// no definition has. The grade arithmetic here has to stay in step with the rules that pick the
// rewards, or the check covers the wrong grades.
void CheckRewardGrades(const ShippedTables& tables, Report& report) {
  for (int grade = 0; grade <= 3; ++grade)
    if (!tables.ConsumablesGradeExists(grade))
      report.Error("Data/GameItems/ConsumablesDatas.json", "/Items",
                   "monster drops ask for consumables of grade " + std::to_string(grade) + ", which no definition has");
  for (size_t f = 0; f < tables.levels.size(); ++f) {
    const VyrGameLevelData& level = tables.levels[f];
    // Whole division puts five floors in a group: floors 0 to 4 give 0, floors 5 to 9 give 1, and
    // floor 12 gives 2.
    int g = static_cast<int>(f) / 5;
    if (!level.monsterIds.empty()) {
      // Monsters ask for the group number plus one, with 9 in place of 10: floor 12 asks for grade
      // 3, and floors 40 and 45 both ask for grade 9.
      int grade = g + 1 == 10 ? 9 : g + 1;
      RequireEquipmentGrade(tables, grade, ItemPointer(f, "monsterIds"), "a monster drop", report);
    }
    // A boss id outside 101 to 110 gives no grade to check; CheckLevels reports it instead.
    if (IsBossFloor(static_cast<int>(f)) && level.bossId >= 101 && level.bossId <= 110) {
      // Odd and even boss ids ask for different grades. On floor 14, where g is 2, boss 101 asks
      // for grade 4 and boss 102 for grade 3000. On floor 44 an odd id would reach 10 and asks for
      // 9.
      int grade = level.bossId % 2 == 1 ? (g + 2 == 10 ? 9 : g + 2) : (g + 1) * 1000;
      RequireEquipmentGrade(tables, grade, ItemPointer(f, "bossId"), "the boss drop", report);
    }
  }
  const std::string spellFile = "Data/GameItems/SpellItemDatas.json";
  for (size_t i = 0; i < tables.spellItems.size(); ++i) {
    const SpellItemModel& m = tables.spellItems[i];
    if (m.spellItemType != SpellItemType::Equipment) continue;
    // Each equipment spell needs a match at every grade from 1 to 9, so one spell can report up to
    // nine errors.
    for (int grade = 1; grade <= 9; ++grade) {
      bool found = false;
      // attachInfo_1 selects the equipment type, and attachInfo_2 counts only when that type is 0.
      // With 0 and 3, a definition must have type 0 and weapon type 3; with 2 and 3, any
      // definition of type 2 will do.
      for (const EquipmentModel& e : tables.equipment)
        found = found || (e.equipmentGrade == grade && static_cast<int>(e.equipmentType) == m.attachInfo_1 &&
                          (m.attachInfo_1 != 0 || static_cast<int>(e.weaponType) == m.attachInfo_2));
      if (!found)
        report.Error(spellFile, ItemPointer(i, "attachInfo_1"),
                     "the spell reward asks for equipment of grade " + std::to_string(grade) + " of its type, which no definition has");
    }
  }
}

}  // namespace Quillmere::tools
