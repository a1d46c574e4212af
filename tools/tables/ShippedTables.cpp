/*
 * Loads the tables of a built data folder into one structure and answers the lookups that the
 * checks share. Load reads the lists and character files through the TableReader, then the skill
 * data through its own tolerant parser, and reports problems to the same Report. A failed read
 * leaves a vector empty or an optional unset, so the lookups still work and simply find nothing.
 * The lookups scan the vectors or search the skill map and change nothing, so they can be called
 * in any order once Load has returned.
 */
#include "tools/tables/ShippedTables.h"

#include <algorithm>

#include "engine/assets/JsonText.h"
#include "tools/FileUtil.h"

namespace Quillmere::tools {

namespace {

// Moves a list that was read into its member. Without a value the target is left as it was, which
// for Load means empty.
template <class T>
void Take(std::optional<std::vector<T>> list, std::vector<T>& into) {
  if (list) into = std::move(*list);
}

template <class T>
bool HasId(const std::vector<T>& models, int itemId) {
  return std::any_of(models.begin(), models.end(), [&](const T& m) { return m.itemId == itemId; });
}

// The skill data: only ids and quiz sizes matter to the tables.
std::map<int, SkillInfo> ReadSkills(const std::string& outDir, Report& report) {
  std::map<int, SkillInfo> skills;
  const std::string label = kSkillDataCopy;
  std::optional<std::string> text = ReadFileBytes(outDir + "/" + label);
  // A missing file is parsed as empty text, so it fails the shape test below just like a malformed
  // one. The message there looks at text again to tell the two cases apart.
  auto json = engine::json_text::Parse<record_json::ordered_json>(text ? *text : std::string());
  auto items = json.is_object() ? json.find("Items") : json.end();
  if (!json.is_object() || items == json.end() || !items->is_array()) {
    report.Error(label, "/Items", text ? "missing or not an array" : "can not be read");
    return skills;
  }
  for (size_t i = 0; i < items->size(); ++i) {
    const auto& s = (*items)[i];
    auto id = s.is_object() ? s.find("skillId") : s.end();
    // The end test must come first, since the iterator may not be dereferenced otherwise. A
    // skillId written as 3.0 or as a string is refused, and the loop goes on with the next entry.
    if (id == s.end() || !id->is_number_integer()) {
      report.Error(label, "/Items/" + std::to_string(i), "no integer skillId");
      continue;
    }
    // The quiz size starts at 0 and stays there if wordCountToLearn is absent or no integer. That
    // raises no error here, but SkillLearnable then refuses the skill.
    SkillInfo info{id->get<int>(), 0};
    auto words = s.find("wordCountToLearn");
    if (words != s.end() && words->is_number_integer()) info.wordCountToLearn = words->get<int>();
    // If an id occurs twice, the later entry replaces the earlier one.
    skills[info.skillId] = info;
  }
  return skills;
}

}  // namespace

ShippedTables ShippedTables::Load(const std::string& outDir, TableReader& reader) {
  ShippedTables t;
  t.outDir = outDir;
  Take(reader.List<EquipmentModel>("GameItems/EquipmentDatas.json"), t.equipment);
  Take(reader.List<ConsumablesModel>("GameItems/ConsumablesDatas.json"), t.consumables);
  Take(reader.List<PropertyGemstoneModel>("GameItems/PropertyGemstoneDatas.json"), t.gemstones);
  Take(reader.List<SkillScrollModel>("GameItems/SkillScrollDatas.json"), t.skillScrolls);
  Take(reader.List<SpecialItemModel>("GameItems/SpecialItemDatas.json"), t.specialItems);
  Take(reader.List<SpellItemModel>("GameItems/SpellItemDatas.json"), t.spellItems);
  Take(reader.List<VyrGameLevelData>("GameLevelDatas.json"), t.levels);
  Take(reader.List<MonsterData>("MonstersData.json"), t.monsters);
  Take(reader.List<Puzzle>("PuzzleDatas.json"), t.puzzles);
  Take(reader.List<DiaryModel>("DiaryData.json"), t.diaries);
  Take(reader.List<VyrSentenceAndPoem>("VyrSentenceAndPoemData.json"), t.proverbs);
  // Pushes a result for each number, even an empty one, so that the index in npcs remains the file
  // number.
  for (int id = 0; id < kNpcCount; ++id) t.npcs.push_back(reader.Single<VyrNPC>("NPCs/NPC_" + std::to_string(id) + ".json"));
  t.skills = ReadSkills(outDir, reader.report());
  return t;
}

// Each limit relies on the ones before it: 450 fails the tests for 300 and 400, passes the one for
// 500 and is looked up among the gemstones only. Spell items start at 700 and therefore do not
// count as items here.
bool ShippedTables::ItemExists(int itemId) const {
  if (itemId < 0) return false;
  if (itemId < 300) return HasId(equipment, itemId);
  if (itemId < 400) return HasId(consumables, itemId);
  if (itemId < 500) return HasId(gemstones, itemId);
  if (itemId < 600) return HasId(skillScrolls, itemId);
  if (itemId < 700) return HasId(specialItems, itemId);
  return false;
}

// An unknown id, an id of 0 or less, and a skill with no words to learn all give false.
bool ShippedTables::SkillLearnable(int skillId) const {
  auto it = skills.find(skillId);
  return skillId > 0 && it != skills.end() && it->second.wordCountToLearn > 0;
}

// One matching row is enough. An empty table gives false for every grade, as does the consumables
// lookup below.
bool ShippedTables::EquipmentGradeExists(int grade) const {
  return std::any_of(equipment.begin(), equipment.end(), [&](const EquipmentModel& m) { return m.equipmentGrade == grade; });
}

bool ShippedTables::ConsumablesGradeExists(int grade) const {
  return std::any_of(consumables.begin(), consumables.end(),
                     [&](const ConsumablesModel& m) { return m.consumablesGrade == grade; });
}

}  // namespace Quillmere::tools
