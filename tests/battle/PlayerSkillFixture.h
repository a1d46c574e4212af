#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleMonsterUIController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabReader.h"
#include "foundation/CommonData.h"
#include "foundation/SceneBuilder.h"
#include "tests/battle/FightFixture.h"

namespace testing_support {

// A fixture fight whose player learns skills from the shipped templates: each template is
// read from the skills package of the built data folder, so the tests also pin the
// coefficients the content gives.
class PlayerSkillTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    Quillmere::SceneBuilder::RegisterComponents(registry_);
    engine::GameObject* plane = Make("MonsterPlane");
    monsterTexts = plane->AddComponent<Quillmere::ExploreTextManager>();
    monster->agentUICtr = plane->AddComponent<Quillmere::BattleMonsterUIController>();
  }

  // The shipped template of the skill class, loaded once per test.
  Quillmere::Skill* Template(const std::string& className) {
    for (Quillmere::Skill* s : data().skills)
      if (className == s->TypeName()) return s;
    const std::string file = std::string(QUILLMERE_DATA_DIR) + "/" + Quillmere::CommonData::assetBundleRootName + "/" +
                             Quillmere::CommonData::allSkillsBundleName + "/skill_" + className + ".json";
    engine::PrefabReadResult read = engine::PrefabReader(registry_).Parse(ReadFile(file), file);
    EXPECT_TRUE(read.errors.empty()) << file;
    if (!read.root) return nullptr;
    templates_.push_back(std::move(read.root));
    Quillmere::Skill* skill = templates_.back()->GetComponent<Quillmere::Skill>();
    if (skill) data().skills.push_back(skill);
    return skill;
  }

  // Learns the skill through the player and upgrades it to the level.
  Quillmere::Skill* Learn(const std::string& className, int level = 1) {
    Quillmere::Skill* model = Template(className);
    if (!model) return nullptr;
    player_->LearnSkill(model->skillId);
    if (player_->allLearnedSkills.empty()) return nullptr;
    Quillmere::Skill* skill = player_->allLearnedSkills.back().Get();
    player_->skillNumLeft = 100;
    while (skill && skill->skillLevel < level) player_->UpgradeSkill(skill);
    return skill;
  }

  void ForgetAll() {
    while (!player_->allLearnedSkills.empty()) player_->ForgetSkill(player_->allLearnedSkills.back().Get());
  }

  void StartFight() {
    bp->InitTriggeredPassiveSkillCallBacks(bp, monster);
    monster->InitTriggeredPassiveSkillCallBacks(monster, bp);
  }

  Quillmere::ExploreTextManager* monsterTexts = nullptr;

 private:
  engine::ComponentRegistry registry_;
  std::vector<std::unique_ptr<engine::GameObject>> templates_;
};

}  // namespace testing_support
