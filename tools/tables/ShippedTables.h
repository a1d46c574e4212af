#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/ConsumablesModel.h"
#include "model/DiaryModel.h"
#include "model/EquipmentModel.h"
#include "model/MonsterData.h"
#include "model/PlayerData.h"
#include "model/PropertyGemstoneModel.h"
#include "model/Puzzle.h"
#include "model/SkillScrollModel.h"
#include "model/SpecialItemModel.h"
#include "model/SpellItemModel.h"
#include "model/VyrGameLevelData.h"
#include "model/VyrNPC.h"
#include "model/VyrSentenceAndPoem.h"
#include "tools/tables/TableReader.h"

namespace Quillmere::tools {

// One entry of the skill data the build keeps beside the data folder.
struct SkillInfo {
  int skillId = 0;
  int wordCountToLearn = 0;
};

// Every table of one built data folder, read once for the table checks, with the
// lookups the checks share. A table that could not be read stays empty (its file
// already has an error).
struct ShippedTables {
  static constexpr int kFloorCount = 51;
  static constexpr int kNpcCount = 13;

  std::string outDir;
  std::vector<EquipmentModel> equipment;
  std::vector<ConsumablesModel> consumables;
  std::vector<PropertyGemstoneModel> gemstones;
  std::vector<SkillScrollModel> skillScrolls;
  std::vector<SpecialItemModel> specialItems;
  std::vector<SpellItemModel> spellItems;
  std::vector<VyrGameLevelData> levels;
  std::vector<MonsterData> monsters;
  std::vector<Puzzle> puzzles;
  std::vector<DiaryModel> diaries;
  std::vector<VyrSentenceAndPoem> proverbs;
  // By npc file number; null where the file could not be read.
  std::vector<std::optional<VyrNPC>> npcs;
  std::map<int, SkillInfo> skills;

  static ShippedTables Load(const std::string& outDir, TableReader& reader);

  // An item that Item::NewItemWith can make: its id has a definition in its band's table.
  bool ItemExists(int itemId) const;
  // A skill the player can learn: a positive id with a quiz.
  bool SkillLearnable(int skillId) const;
  bool EquipmentGradeExists(int grade) const;
  bool ConsumablesGradeExists(int grade) const;
};

// Where the build keeps the skill data for the checks, relative to the output folder.
inline const char* const kSkillDataCopy = "Content/skills.json";

}  // namespace Quillmere::tools
