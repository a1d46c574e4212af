/*
 * Test fixture that sets up a fight with UI on both sides and fills the data source with skill
 * templates read from a JSON table. SetUp runs the base fixture first, since it uses the player
 * and monster made there, then wires the UI and loads the templates. Tests then create skills by
 * id and level through Generate and compare the queued texts, clearing them between steps.
 */
#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleMonsterUIController.h"
#include "battle/BattlePlayerUIController.h"
#include "battle/SkillGenerator.h"
#include "engine/assets/PrefabReader.h"
#include "explore/ExploreTextManager.h"
#include "foundation/SceneBuilder.h"
#include "tests/battle/FightFixture.h"

namespace testing_support {

// A fight fixture whose skills come from the authored skill table: every row of a skill
// class the game has becomes a template under "AllSkills", served through the data
// source, so GenerateSkill clones them. Both sides show their floating texts.
class SkillTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    engine::GameObject* playerPlane = Make("PlayerPlane");
    playerTexts = playerPlane->AddComponent<Quillmere::ExploreTextManager>();
    bp->bpUICtr = playerPlane->AddComponent<Quillmere::BattlePlayerUIController>();
    // Both fields point at the same controller, so the player's UI is reached alike through either
    // one.
    bp->agentUICtr = bp->bpUICtr.Get();
    engine::GameObject* monsterPlane = Make("MonsterPlane");
    monsterTexts = monsterPlane->AddComponent<Quillmere::ExploreTextManager>();
    monster->agentUICtr = monsterPlane->AddComponent<Quillmere::BattleMonsterUIController>();
    LoadTemplates();
  }

  void LoadTemplates() {
    // A table that can't be opened leaves the text empty, and the parse below then throws.
    std::ifstream in(std::string(QUILLMERE_CONTENT_DIR) + "/skills/skills.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json table = nlohmann::json::parse(text.str());
    Quillmere::SceneBuilder::RegisterComponents(registry_);
    engine::PrefabReader reader(registry_);
    engine::GameObject* all = Make("AllSkills");
    // Each row is copied, so the edits below leave the parsed table as it was.
    for (nlohmann::json row : table["Items"]) {
      const std::string kind = row["className"];
      if (!registry_.Contains(kind)) continue;
      row.erase("className");
      // The reader picks the component class by "type", so the row itself serves as the
      // component's description.
      row["type"] = kind;
      engine::PrefabReadResult read = reader.Read({{"name", kind}, {"components", {row}}}, "skills.json");
      ASSERT_TRUE(read.errors.empty()) << read.errors[0];
      engine::GameObject* go = scene().Adopt(std::move(read.root), all);
      data().skills.push_back(go->GetComponent<Quillmere::Skill>());
    }
  }

  template <class T>
  T* Generate(int skillId, int level) {
    // A skill of another class also yields null here; the check doesn't stop the test, so callers
    // can receive null.
    auto* skill = dynamic_cast<T*>(Quillmere::SkillGenerator::GenerateSkill(skillId, level));
    EXPECT_NE(skill, nullptr) << "skill " << skillId;
    return skill;
  }

  // The tint texts queued on one side, joined by "|".
  static std::string Tints(const Quillmere::ExploreTextManager* texts) {
    std::string all;
    // The separator depends on the text so far: "a" and "b" give "a|b", but a leading empty text
    // leaves no mark.
    for (const auto& t : texts->tintTextList) all += (all.empty() ? "" : "|") + t->text;
    return all;
  }
  void ClearTexts() {
    for (auto* t : {playerTexts, monsterTexts}) t->tintTextList.clear(), t->hurtTextList.clear();
  }

  Quillmere::ExploreTextManager* playerTexts = nullptr;
  Quillmere::ExploreTextManager* monsterTexts = nullptr;

 private:
  engine::ComponentRegistry registry_;
};

}  // namespace testing_support
