#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/PermanentPassiveSkill.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "model/Agent.h"
#include "model/Player.h"
#include "tests/scenario/StartUpFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// A permanent skill adding 100 maximum health per level, the one template of the skills
// package this test adds to its copy of the shipped data set.
class HeartSkill : public PermanentPassiveSkill {
  ENGINE_COMPONENT(HeartSkill)
 public:
  void AffectAgents(BattleAgentController* self, BattleAgentController*) override {
    if (self && self->agent) self->agent->SetMaxHealth(self->agent->maxHealth() + 100 * skillLevel);
  }
};

constexpr int kHeartSkillId = 31;

// The player's progress across restarts of the game on the real catalogue: learned skills
// and the word totals of the word table.
class SavedProgressTest : public StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    const std::string shipped = UseShippedCopy();
    const std::string manifestPath = shipped + "/AssetBundle/AssetBundle/package.json";
    nlohmann::json manifest = nlohmann::json::parse(ReadFile(manifestPath));
    manifest["assets"][0]["bundles"].push_back({{"name", "skills/skills"}, {"dependencies", nlohmann::json::array()}});
    WriteFile(manifestPath, manifest.dump());
    WriteFile(shipped + "/AssetBundle/skills/skills/package.json",
              R"({"assets": [{"name": "skill_heart", "kind": "prefab", "file": "skill_heart.json"}]})");
    WriteFile(shipped + "/AssetBundle/skills/skills/skill_heart.json",
              R"({"name": "skill_heart", "components": [{"type": "HeartSkill", "skillId": 31, "skillName": "心脏强化"}]})");
    onBuilt = [this] { engine().resources().components().Register<HeartSkill>(); };
  }

  static Player& player() { return *Player::mainPlayer(); }
  static PersistDataManager& persist() { return *GameManager::Instance()->persistDataManager; }
  static size_t SkillsUnderContainer() {
    engine::GameObject* container = engine::Find("Player/SkillsContainer");
    return container ? container->transform()->childCount() : 0;
  }
  int Count(const std::string& condition) { return std::stoi(WordDb("SELECT COUNT(*) FROM SIMPLE WHERE " + condition).at(0)); }
  void ExpectTotalsMatchTheTable() {
    EXPECT_EQ(player().totalLearnedWordCount, Count("learnedTimes>0"));
    EXPECT_EQ(player().totalUngraspWordCount, Count("ungraspTimes>=1"));
  }
};

TEST_F(SavedProgressTest, ALearnedSkillAndTheWordTotalsSurviveEveryRestart) {
  ASSERT_TRUE(BootToHome());
  ASSERT_EQ(GameManager::Instance()->gameDataCenter->gameSettings().wordType, WordType::Simple);
  const int baseMaxHealth = player().maxHealth();

  player().LearnSkill(kHeartSkillId);
  ASSERT_TRUE(player().CheckSkillHasLearned(kHeartSkillId));
  EXPECT_EQ(SkillsUnderContainer(), 1u);
  EXPECT_EQ(player().maxHealth(), baseMaxHealth + 100);
  ASSERT_TRUE(persist().SaveCompletePlayerData());

  // Words answered into the table: five learned, three of them wrongly at least once.
  WordDb("UPDATE SIMPLE SET learnedTimes=2, ungraspTimes=1 WHERE wordId IN (1, 2, 3)");
  WordDb("UPDATE SIMPLE SET learnedTimes=1 WHERE wordId IN (4, 5)");
  ASSERT_EQ(Count("learnedTimes>0"), 5);
  ASSERT_EQ(Count("ungraspTimes>=1"), 3);

  for (int restart = 1; restart <= 2; ++restart) {
    SCOPED_TRACE(restart);
    engine::Log::ClearCaptured();
    Restart();
    ASSERT_TRUE(StepUntil([] { return IsShown("HomeCanvas") && !engine::Find("UpdateDataCanvas"); }));
    EXPECT_TRUE(player().CheckSkillHasLearned(kHeartSkillId));
    EXPECT_EQ(SkillsUnderContainer(), 1u);
    EXPECT_EQ(player().maxHealth(), baseMaxHealth + 100);
    EXPECT_FALSE(engine::Log::CapturedContains("no skill template"));
    EXPECT_FALSE(engine::Log::CapturedContains("has no data source"));
    ExpectTotalsMatchTheTable();
    // A save after the load keeps the skill in the file.
    ASSERT_TRUE(persist().SaveCompletePlayerData());
    EXPECT_EQ(SavedPlayer()->allLearnedSkillsRecord, (std::vector<SkillModel>{SkillModel(kHeartSkillId, 1)}));
  }

  // A new run starts from the template with the real counts of the table.
  WordDb("UPDATE SIMPLE SET learnedTimes=1, ungraspTimes=1 WHERE wordId IN (6, 7)");
  persist().ResetPlayerDataToOriginal();
  EXPECT_EQ(player().totalLearnedWordCount, 7);
  EXPECT_EQ(player().totalUngraspWordCount, 5);
  EXPECT_EQ(SavedPlayer()->totalLearnedWordCount, 7);
  EXPECT_EQ(SavedPlayer()->totalUngraspWordCount, 5);
}

}  // namespace
}  // namespace testing_support
