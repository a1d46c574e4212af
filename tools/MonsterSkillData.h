#pragma once
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/Report.h"

namespace Quillmere::tools {

// The authored fight data of the monster templates: each monster's row of the monster
// table and the skills it fights with (content "skills/MonsterSkills.json" against the
// skill table), turned into the template's components and skill children.
class MonsterSkillData {
 public:
  using Json = nlohmann::ordered_json;

  // Reads the three files of the content folder; faults are reported with file and field.
  static MonsterSkillData Load(const std::string& contentDir, Report& report);

  // The Monster component of a monster's template, its values from the monster table.
  Json MonsterComponent(int monsterId, bool isBoss, int defaultMovePace) const;
  // The components the fight needs beside it (its plain attack, its fight controller with
  // the weighted active skills) and the children holding its skill components.
  void AddFightParts(int monsterId, Json& components, Json& children) const;

 private:
  struct Carried {
    int skillId = 0;
    int probabilityx100 = 0;
    Json fields = Json::object();
  };
  struct Entry {
    std::vector<Carried> activeSkills;
    std::vector<Carried> hitSkills;
  };
  // The skill component of a table row with a monster's overrides.
  Json SkillComponent(const Carried& carried) const;

  std::map<int, Json> skillRows_;     // by skill id
  std::map<int, Json> monsterRows_;   // by monster id
  std::map<int, Entry> carried_;      // by monster id
};

}  // namespace Quillmere::tools
