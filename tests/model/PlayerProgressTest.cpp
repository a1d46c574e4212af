/*
 * Covers what changes as a player advances: the order of floors, levels, skills, puzzles and the
 * losses on death. The fixture hangs a controller below the player and registers one skill
 * template, so that a learned skill can reach the player's attack through AffectAgents. Where
 * results are random, the tests sort what was drawn or pick a value that shuffling can't move.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/PlayerData.h"
#include "battle/PermanentPassiveSkill.h"
#include "battle/SkillGenerator.h"
#include "tests/model/ModelFixture.h"

namespace {

using namespace Quillmere;
using testing_support::ModelTest;

// A permanent skill that raises attack by its level.
class SharpenSkill : public PermanentPassiveSkill {
  ENGINE_COMPONENT(SharpenSkill)
 public:
  // Adds to the current attack, so it relies on each recompute starting from the base value.
  // Otherwise the raises from levels 1 to 5 would pile up to 15 instead of 5.
  void AffectAgents(BattleAgentController* self, BattleAgentController*) override {
    if (self && self->agent) self->agent->SetAttack(self->agent->attack() + skillLevel);
  }
};

class TestController : public BattleAgentController {
  ENGINE_COMPONENT(TestController)
};

class PlayerProgressTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    MakePlayer();
    // The skill changes self->agent, so the controller must point back at the player or the skill
    // has no effect.
    auto* controller = Make("BattlePlayer", player_->gameObject())->AddComponent<TestController>();
    controller->agent = player_;
    templates_ = engine::Scene::CreateDetached("skill_sharpen");
    auto* sharpen = templates_->AddComponent<SharpenSkill>();
    sharpen->skillId = 7;
    data().skills = {sharpen};
  }
  // Owns the template that data().skills refers to, so it has to stay alive while skills are
  // learned.
  std::unique_ptr<engine::GameObject> templates_;
};

TEST_F(PlayerProgressTest, DealtFloorsShuffleWithinTheirGroups) {
  player_->InitializeMapIndex();
  const auto& record = player_->mapIndexRecord;
  ASSERT_EQ(record.size(), 51u);
  // Sorts a copy of the entries from one index to the other, both included, and expects exactly
  // the numbers of that range.
  auto isPermutation = [&](int from, int to) {
    std::vector<int> part(record.begin() + from, record.begin() + to + 1);
    std::sort(part.begin(), part.end());
    for (int i = from; i <= to; ++i)
      if (part[i - from] != i) return false;
    return true;
  };
  // Floors 0 to 44 are shuffled in groups of five and 45 to 48 as a group of four; 49 and 50 stay
  // in place.
  for (int group = 0; group < 45; group += 5) EXPECT_TRUE(isPermutation(group, group + 4)) << group;
  EXPECT_TRUE(isPermutation(45, 48));
  EXPECT_EQ(record[49], 49);
  EXPECT_EQ(record[50], 50);

  player_->mapIndexRecord.clear();
  // Floor 50 is never shuffled, so the answer is known even though the record is dealt at random.
  player_->currentLevelIndex = 50;
  EXPECT_EQ(player_->GetMapIndex(), 50) << "an empty record is dealt on first use";
}

TEST_F(PlayerProgressTest, LevelUpOncePerCallKeepingHealthCut) {
  player_->agentLevel = 1;
  player_->experience = 250;
  player_->originalMaxHealth = 100;
  player_->ResetBattleAgentProperties(true);
  player_->SetHealth(33);
  EXPECT_TRUE(player_->LevelUpIfExperienceEnough());
  // Level 1 costs 102 of the 250. The 148 left are below the 208 needed next, so the second call
  // does nothing.
  EXPECT_EQ(player_->experience, 148);
  EXPECT_EQ(player_->agentLevel, 2);
  // The share of health is kept and cut to a whole number: 33 * 110 / 100 = 36.3 gives 36.
  EXPECT_EQ(player_->health(), 36);
  EXPECT_EQ(player_->maxHealth(), 110);
  EXPECT_EQ(player_->originalAttack, 1);
  EXPECT_EQ(player_->skillNumLeft, 1);
  EXPECT_FALSE(player_->LevelUpIfExperienceEnough());
  EXPECT_EQ(player_->upgradeExprience(), 208);
}

TEST_F(PlayerProgressTest, SkillsAreLearnedUpgradedAndForgotten) {
  EXPECT_EQ(player_->LearnSkill(99).attackChange, 0);
  EXPECT_TRUE(player_->allLearnedSkillsRecord.empty()) << "no template, nothing learned";

  PropertyChange learned = player_->LearnSkill(7);
  EXPECT_EQ(learned.attackChange, 1);
  ASSERT_EQ(player_->allLearnedSkills.size(), 1u);
  Skill* skill = player_->allLearnedSkills[0].Get();
  EXPECT_EQ(skill->gameObject()->name(), "skill_sharpen");
  EXPECT_TRUE(player_->CheckSkillHasLearned(7));

  player_->skillNumLeft = 20;
  for (int i = 0; i < 4; ++i) player_->UpgradeSkill(skill);
  EXPECT_EQ(skill->skillLevel, 5);
  EXPECT_EQ(player_->allLearnedSkillsRecord[0], SkillModel(7, 5));
  EXPECT_EQ(player_->skillNumLeft, 10) << "1 + 2 + 3 + 4";
  EXPECT_EQ(player_->attack(), 5);

  PropertyChange forgot = player_->ForgetSkill(skill);
  // Forgetting returns 5 of the 10 points spent, taking 10 to 15.
  EXPECT_EQ(player_->skillNumLeft, 15);
  EXPECT_EQ(forgot.attackChange, -5);
  EXPECT_FALSE(player_->CheckSkillHasLearned(7));
  EXPECT_TRUE(player_->allLearnedSkillsRecord.empty());
  Step();
  // The template has the same name but is detached from the scene, so this lookup can find only a
  // learned copy.
  EXPECT_EQ(scene().Find("skill_sharpen"), nullptr);
}

TEST_F(PlayerProgressTest, PuzzlesAreDrawnOnceEachPerCycle) {
  data().puzzles = 3;
  std::vector<int> drawn;
  for (int i = 0; i < 3; ++i) drawn.push_back(player_->GetAnUnusedPuzzleId());
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
  // The fourth draw finds the list empty, refills it with all three ids and takes one, which
  // leaves two.
  player_->GetAnUnusedPuzzleId();
  EXPECT_EQ(player_->unusedPuzzleIds.size(), 2u);

  data().puzzles = 0;
  player_->unusedPuzzleIds.clear();
  EXPECT_EQ(player_->GetAnUnusedPuzzleId(), 0);
}

TEST_F(PlayerProgressTest, DeathHalvesGoldRoundedAndLosesOnePiece) {
  struct Case { int gold, left; };
  // Half the gold stays, with halves rounded to the even number: 5.5 gives 6, 2.5 gives 2, 3.5
  // gives 4 and 0.5 gives 0. The bag is empty in these rounds, so dying without equipment is
  // covered too.
  for (auto c : std::vector<Case>{{11, 6}, {5, 2}, {7, 4}, {1, 0}}) {
    player_->totalGold = c.gold;
    player_->experience = 9;
    player_->LoseEquipmentsAndExperienceAndGoldWhenDie();
    EXPECT_EQ(player_->totalGold, c.left) << c.gold;
    EXPECT_EQ(player_->experience, 0);
  }
  // With a single piece, the one that is lost is certain; being equipped doesn't protect it.
  auto helmet = MakePiece(EquipmentType::Helmet);
  player_->AddItem(helmet, -1);
  player_->EquipEquipment(helmet, 1);
  player_->LoseEquipmentsAndExperienceAndGoldWhenDie();
  EXPECT_TRUE(player_->allEquipmentsInBag.empty());
  EXPECT_LT(player_->allEquipedEquipments[1]->itemId, 0);
}

}  // namespace
