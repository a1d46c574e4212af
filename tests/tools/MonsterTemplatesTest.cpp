/*
 * Tests how monsters come by their skills, first on small hand-written tables and then on a copy
 * of the shipped data. The first group writes a skill table, a monster table and a list tying the
 * two together, loads them through MonsterSkillData and looks at the component JSON it makes or
 * the faults it reports. The second group runs CheckRoleTemplates over copied prefabs, edits them
 * in place and runs it again. Both rest on the temporary folder of ToolTest, so the base SetUp has
 * to run before anything is written or copied.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "tests/tools/ToolTestSupport.h"
#include "tools/FileUtil.h"
#include "tools/MonsterSkillData.h"

namespace tools_test {
namespace {

using namespace Quillmere::tools;
namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// Joins the report into one text, one entry per line, for substring searches and failure output.
// Entries of any level are included, so an empty result means that nothing at all was reported.
std::string Dump(const Report& report) {
  std::string text;
  for (const auto& e : report.Entries()) text += e.text + "\n";
  return text;
}

// A small content folder: a plain attack, one active and one hit skill of the monsters,
// two monsters; each case rewrites the carried skills.
class MonsterSkillDataTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    // The cases lean on how these rows differ: 109 has the hit trigger and is refused among active
    // skills, 108 lacks it and is refused among hit skills.
    Write(content_ + "/skills/skills.json", R"({"Items": [
      {"skillId": 0, "className": "NormalAttack", "skillType": 0, "selfRoleAnimName": "attack"},
      {"skillId": 108, "className": "SkillWangLingKuiLei", "skillType": 0, "hurt": 110},
      {"skillId": 109, "className": "JiangDiGongJi", "skillType": 2, "hitTrigger": true, "fixedAttackDecrease": 3}]})");
    Write(content_ + "/data/MonstersData.json", R"({"Items": [
      {"monsterId": 1, "monsterName": "骷髅兵", "originalMaxHealth": 80, "attackInterval": 1.3, "rewardGold": 5},
      {"monsterId": 2, "monsterName": "炼金术士", "originalMaxHealth": 99}]})");
  }
  // Wraps the given array in the object MonsterSkills.json needs and loads the folder anew, so
  // fault pointers start at /Monsters/ followed by the index within that array. A second call
  // overwrites the file of the first.
  MonsterSkillData Load(const std::string& monsters, Report& report) {
    Write(content_ + "/skills/MonsterSkills.json", R"({"Monsters": )" + monsters + "}");
    return MonsterSkillData::Load(content_, report);
  }
};

TEST_F(MonsterSkillDataTest, AMonsterTemplateCarriesItsValuesAndWeightedSkills) {
  Report report;
  MonsterSkillData data = Load(R"([{"monsterId": 1,
      "activeSkills": [{"skillId": 0, "probabilityx100": 80}, {"skillId": 108, "probabilityx100": 20, "fields": {"hurt": 60}}],
      "hitSkills": [{"skillId": 109}]}])", report);
  ASSERT_TRUE(report.Entries().empty()) << Dump(report);
  // The braces make an array of one component. AddFightParts appends to it, which fixes the
  // indices below: 0 the monster, 1 its plain attack, 2 the holder of the weighted list.
  json components = {data.MonsterComponent(1, false, 30)};
  json children = json::array();
  data.AddFightParts(1, components, children);
  EXPECT_EQ(components[0]["originalMaxHealth"], 80);
  EXPECT_EQ(components[0]["mAttackInterval"], 1.3);
  EXPECT_EQ(components[0]["rewardGold"], 5);
  EXPECT_EQ(components[0]["attachedTriggeredSkills"],
            json::parse(R"([{"path": "Skills/JiangDiGongJi", "component": "JiangDiGongJi"}])"));
  EXPECT_EQ(components[1]["type"], "NormalAttack");
  // Skill 0 sits on the monster's own node, hence the path ".", while 108 is reached under Skills.
  EXPECT_EQ(components[2]["activeSkills"], json::parse(R"([
      {"skill": {"path": ".", "component": "NormalAttack"}, "probabilityx100": 80},
      {"skill": {"path": "Skills/SkillWangLingKuiLei", "component": "SkillWangLingKuiLei"}, "probabilityx100": 20}])"));
  ASSERT_EQ(children.size(), 1u);
  // The skill table gives 108 a hurt of 110; the 60 under "fields" replaces it for this monster.
  EXPECT_EQ(children[0]["children"][0]["components"][0]["hurt"], 60);  // the monster's own value
  EXPECT_EQ(children[0]["children"][1]["components"][0]["fixedAttackDecrease"], 3);

  // A monster without skills fights with its plain attack only.
  json plain = {data.MonsterComponent(2, false, 30)};
  json none = json::array();
  data.AddFightParts(2, plain, none);
  EXPECT_TRUE(none.empty());
  EXPECT_FALSE(plain[2].contains("activeSkills"));
}

TEST_F(MonsterSkillDataTest, FaultsNameTheFileAndField) {
  struct Case {
    const char* monsters;
    const char* error;
  };
  // The texts start at the JSON pointer; the file name is put in front when they are compared. A
  // repeated monster is blamed on its second entry, so the pointer there has index 1.
  const std::vector<Case> cases = {
      {R"([{"monsterId": 9, "activeSkills": []}])", "/Monsters/0/monsterId: no monster 9"},
      {R"([{"monsterId": 1, "activeSkills": [{"skillId": 7, "probabilityx100": 5}]}])", "/Monsters/0/activeSkills/0/skillId: no skill 7"},
      {R"([{"monsterId": 1, "activeSkills": [{"skillId": 109, "probabilityx100": 5}]}])",
       "/Monsters/0/activeSkills/0/skillId: skill 109 is not an active skill"},
      {R"([{"monsterId": 1, "hitSkills": [{"skillId": 108}]}])", "/Monsters/0/hitSkills/0/skillId: skill 108 is not set off by a hit"},
      {R"([{"monsterId": 1, "activeSkills": [{"skillId": 108, "probabilityx100": -1}]}])",
       "/Monsters/0/activeSkills/0/probabilityx100: expected a whole number of 0 or more"},
      {R"([{"monsterId": 1, "activeSkills": [{"skillId": 108, "probabilityx100": 5, "fields": {"hrut": 1}}]}])",
       "/Monsters/0/activeSkills/0/fields/hrut: not a value of skill 108"},
      {R"([{"monsterId": 1}, {"monsterId": 1}])", "/Monsters/1/monsterId: listed twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monsters);
    Report report;
    Load(c.monsters, report);
    EXPECT_NE(Dump(report).find(std::string("skills/MonsterSkills.json: ") + c.error), std::string::npos) << Dump(report);
  }
}

// The shipped monster templates and skill data, copied so that each case breaks one thing.
class MonsterTemplatesCheckTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    data_ = root_ + "/shipped";
    const fs::path shipped = QUILLMERE_DATA_DIR;
    for (const char* part : {"Content", "AssetBundle/explore/monsters"}) {
      // fs::copy makes only the last folder of its target, so parents such as AssetBundle/explore
      // have to exist first.
      fs::create_directories(fs::path(data_) / part);
      fs::copy(shipped / part, fs::path(data_) / part, fs::copy_options::recursive);
    }
  }
  std::string Check() {
    Report report;
    CheckContext context{data_, kShippedWordRules, report};
    CheckRoleTemplates(context);
    return Dump(report);
  }
  // Changes every monster template.
  void EachTemplate(const std::function<void(json&)>& change) {
    for (const auto& entry : fs::directory_iterator(data_ + "/AssetBundle/explore/monsters")) {
      // rfind from position 0 can match only at the start of the name, so this passes over files
      // that do not begin with role_.
      if (entry.path().filename().string().rfind("role_", 0) != 0) continue;
      json prefab = json::parse(*ReadFileBytes(entry.path().string()));
      change(prefab);
      // Overwrites the file under its own name, so the folder gains no entries while it is being
      // walked.
      Write(entry.path().string(), prefab.dump(1));
    }
  }
  // Gives a pointer into the prefab itself, so that changes made through it are in the document
  // EachTemplate writes back. Null means there is no child named Skills.
  static json* SkillsOf(json& prefab) {
    if (!prefab.contains("children")) return nullptr;
    for (json& child : prefab["children"])
      if (child["name"] == "Skills") return &child["children"];
    return nullptr;
  }
  std::string data_;
};

TEST_F(MonsterTemplatesCheckTest, EveryMonsterSkillIsCarriedAndEveryCarriedSkillExists) {
  EXPECT_EQ(Check(), "");
  // One edit raises two faults: 999 is not in the skill table, and 108 is left without a carrier.
  // The second needs the change in every template, since a single monster still carrying 108 would
  // keep that message away.
  EachTemplate([](json& prefab) {
    if (json* skills = SkillsOf(prefab))
      for (json& s : *skills)
        if (s["components"][0]["type"] == "SkillWangLingKuiLei") s["components"][0]["skillId"] = 999;
  });
  const std::string report = Check();
  EXPECT_NE(report.find("/components/0/skillId: no skill 999 in the skill table"), std::string::npos) << report;
  EXPECT_NE(report.find("Content/skills.json: /Items: monster skill 108 (SkillWangLingKuiLei) is carried by no monster"),
            std::string::npos)
      << report;
}

}  // namespace
}  // namespace tools_test
