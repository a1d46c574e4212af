/*
 * Load reads three JSON lists and joins them: skill and monster rows go into maps by id, then each
 * carried skill is checked against its row before it is stored. The const methods turn these maps
 * into template JSON and rely on Load having kept only skills that have a row. AddFightParts works
 * on the caller's component list, because skills set off by a hit are attached to the Monster
 * component it finds there.
 */
#include "tools/MonsterSkillData.h"

#include <set>

#include "engine/assets/JsonText.h"
#include "tools/FileUtil.h"

namespace Quillmere::tools {

namespace {

using Json = nlohmann::ordered_json;

const char* const kSkillsFile = "skills/skills.json";
const char* const kMonstersFile = "data/MonstersData.json";
const char* const kCarriedFile = "skills/MonsterSkills.json";

// The "Items" (or another list) of a content file; empty and reported when it is not a
// list, empty without a word when a partial content folder lacks the file.
Json ReadList(const std::string& contentDir, const char* file, const char* key, Report& report) {
  std::optional<std::string> text = ReadFileBytes(contentDir + "/" + file);
  if (!text) return Json::array();
  Json json = engine::json_text::Parse<Json>(*text);
  if (json.is_discarded() || !json.is_object() || !json.contains(key) || !json[key].is_array()) {
    report.Error(file, std::string("/") + key, "not a list");
    return Json::array();
  }
  return json[key];
}

// A row without a skillType reads as -1 and so counts as neither an active nor a hit skill.
bool IsActiveRow(const Json& row) { return row.value("skillType", -1) == 0; }
bool IsHitRow(const Json& row) { return row.value("skillType", -1) == 2 && row.value("hitTrigger", false); }

// The values of the monster table that the Monster component takes under the same names.
const char* const kMonsterFields[] = {
    "originalMaxHealth", "originalAttack",   "originalMagicAttack",         "originalArmor",
    "originalMagicResist", "originalArmorDecrease", "originalMagicResistDecrease", "originalMoveSpeed",
    "originalCrit",      "originalDodge",    "originalPhysicalHurtScaler",  "originalMagicalHurtScaler",
    "originalCritHurtScaler", "originalHealthRecovery", "originalMagicRecovery", "rewardExperience",
    "rewardGold"};

}  // namespace

MonsterSkillData MonsterSkillData::Load(const std::string& contentDir, Report& report) {
  MonsterSkillData data;
  // Rows without a whole-number skillId are passed over without a report, and a later row with the
  // same id replaces the earlier one.
  for (const Json& row : ReadList(contentDir, kSkillsFile, "Items", report))
    if (row.is_object() && row.contains("skillId") && row["skillId"].is_number_integer()) data.skillRows_[row["skillId"]] = row;
  for (const Json& row : ReadList(contentDir, kMonstersFile, "Items", report))
    if (row.is_object() && row.contains("monsterId") && row["monsterId"].is_number_integer())
      data.monsterRows_[row["monsterId"]] = row;

  const Json monsters = ReadList(contentDir, kCarriedFile, "Monsters", report);
  for (size_t i = 0; i < monsters.size(); ++i) {
    const std::string at = "/Monsters/" + std::to_string(i);
    const Json& m = monsters[i];
    if (!m.is_object() || !m.contains("monsterId") || !m["monsterId"].is_number_integer()) {
      report.Error(kCarriedFile, at + "/monsterId", "missing");
      continue;
    }
    const int monsterId = m["monsterId"];
    // An unknown or repeated monster is reported, yet its skills are still read. Those of a repeat
    // are appended to the entry that the first listing made.
    if (!data.monsterRows_.count(monsterId)) report.Error(kCarriedFile, at + "/monsterId", "no monster " + std::to_string(monsterId));
    if (data.carried_.count(monsterId)) report.Error(kCarriedFile, at + "/monsterId", "listed twice");
    Entry& entry = data.carried_[monsterId];
    for (const char* list : {"activeSkills", "hitSkills"}) {
      const bool active = std::string(list) == "activeSkills";
      if (!m.contains(list)) continue;
      if (!m[list].is_array()) {
        report.Error(kCarriedFile, at + "/" + list, "not a list");
        continue;
      }
      for (size_t k = 0; k < m[list].size(); ++k) {
        const std::string here = at + "/" + list + "/" + std::to_string(k);
        const Json& e = m[list][k];
        if (!e.is_object() || !e.contains("skillId") || !e["skillId"].is_number_integer()) {
          report.Error(kCarriedFile, here + "/skillId", "missing");
          continue;
        }
        Carried c;
        c.skillId = e["skillId"];
        // No unknown id may get past this lookup: SkillComponent and AddFightParts later fetch the
        // row with at(), which throws when there is none.
        auto row = data.skillRows_.find(c.skillId);
        if (row == data.skillRows_.end()) {
          report.Error(kCarriedFile, here + "/skillId", "no skill " + std::to_string(c.skillId));
          continue;
        }
        // The list decides which kind of row is accepted, so a skill placed in the wrong list is
        // reported and left out.
        if (active ? !IsActiveRow(row->second) : !IsHitRow(row->second)) {
          report.Error(kCarriedFile, here + "/skillId",
                       "skill " + std::to_string(c.skillId) + (active ? " is not an active skill" : " is not set off by a hit"));
          continue;
        }
        if (active) {
          if (!e.contains("probabilityx100") || !e["probabilityx100"].is_number_integer() || e["probabilityx100"].get<int>() < 0) {
            report.Error(kCarriedFile, here + "/probabilityx100", "expected a whole number of 0 or more");
            continue;
          }
          c.probabilityx100 = e["probabilityx100"];
        }
        if (e.contains("fields")) {
          if (!e["fields"].is_object()) {
            report.Error(kCarriedFile, here + "/fields", "not an object");
            continue;
          }
          for (const auto& [key, value] : e["fields"].items()) {
            // An override may only replace a column that the skill's row has. The className and
            // skillId stay fixed, as they determine the component's type and the row it is built
            // from. A refused key is dropped, while the skill keeps its other overrides.
            if (!row->second.contains(key) || key == "className" || key == "skillId") {
              report.Error(kCarriedFile, here + "/fields/" + key, "not a value of skill " + std::to_string(c.skillId));
              continue;
            }
            c.fields[key] = value;
          }
        }
        (active ? entry.activeSkills : entry.hitSkills).push_back(c);
      }
    }
  }
  return data;
}

// Without a table row the result is just the id, the boss flag and the default speed. With one,
// only the columns present in the row are copied.
MonsterSkillData::Json MonsterSkillData::MonsterComponent(int monsterId, bool isBoss, int defaultMovePace) const {
  Json agent = {{"type", "Monster"}, {"monsterId", monsterId}, {"isBoss", isBoss}, {"originalMoveSpeed", defaultMovePace}};
  auto row = monsterRows_.find(monsterId);
  if (row == monsterRows_.end()) return agent;
  const Json& r = row->second;
  if (r.contains("monsterName")) agent["agentName"] = r["monsterName"];
  if (r.contains("agentLevel")) agent["agentLevel"] = r["agentLevel"];
  // The move speed is among these fields, so the table wins over the default set above: a default
  // of 5 and a row value of 8 give 8.
  for (const char* field : kMonsterFields)
    if (r.contains(field)) agent[field] = r[field];
  if (r.contains("attackInterval")) agent["mAttackInterval"] = r["attackInterval"];
  return agent;
}

// Overrides are laid over the row column by column: a row with "damage" 10 and "range" 3, carried
// with the override "damage" 25, gives 25 and 3. The skill's row must exist.
MonsterSkillData::Json MonsterSkillData::SkillComponent(const Carried& carried) const {
  const Json& row = skillRows_.at(carried.skillId);
  Json component = {{"type", row.value("className", "")}};
  for (const auto& [key, value] : row.items())
    if (key != "className") component[key] = carried.fields.contains(key) ? carried.fields[key] : value;
  return component;
}

// Appends to both arrays. The Monster component must already be in `components` when this is
// called, or hit skills have nothing to be attached to.
void MonsterSkillData::AddFightParts(int monsterId, Json& components, Json& children) const {
  Json plainAttack = {{"type", "NormalAttack"}};
  // A default Carried has skill id 0 and no overrides, so this is row 0 as the table gives it;
  // without that row the bare type stands.
  if (auto row = skillRows_.find(0); row != skillRows_.end()) plainAttack = SkillComponent(Carried{});
  components.push_back(plainAttack);

  Json controller = {{"type", "BattleMonsterController"}};
  auto entry = carried_.find(monsterId);
  if (entry == carried_.end() || (entry->second.activeSkills.empty() && entry->second.hitSkills.empty())) {
    components.push_back(controller);
    return;
  }
  Json skills = Json::array();
  std::map<std::string, int> named;
  // A child per carried skill, named after its class (numbered when one class comes twice).
  auto addChild = [&](const Carried& c) {
    const std::string kind = skillRows_.at(c.skillId).value("className", "");
    // Two carried skills of class "Burn" are named "Burn" and "Burn_2". Active and hit skills
    // share the count because they become siblings under "Skills", where equal names would make
    // their paths ambiguous.
    const int n = ++named[kind];
    const std::string name = n == 1 ? kind : kind + "_" + std::to_string(n);
    skills.push_back({{"name", name}, {"components", Json::array({SkillComponent(c)})}});
    return Json{{"path", "Skills/" + name}, {"component", kind}};
  };
  Json active = Json::array();
  // Skill 0 refers to the NormalAttack on the monster itself, path ".", and so gets no child of
  // its own.
  for (const Carried& c : entry->second.activeSkills)
    active.push_back({{"skill", c.skillId == 0 ? Json{{"path", "."}, {"component", "NormalAttack"}} : addChild(c)},
                      {"probabilityx100", c.probabilityx100}});
  Json hit = Json::array();
  for (const Carried& c : entry->second.hitSkills) hit.push_back(addChild(c));
  if (!active.empty()) controller["activeSkills"] = active;
  components.push_back(controller);
  for (Json& component : components)
    if (component["type"] == "Monster" && !hit.empty()) component["attachedTriggeredSkills"] = hit;
  // The list of children is empty when skill 0 is all the monster carries.
  children.push_back({{"name", "Skills"}, {"children", skills}});
}

}  // namespace Quillmere::tools
