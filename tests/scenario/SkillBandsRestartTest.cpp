#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Skill.h"
#include "engine/core/Log.h"
#include "foundation/PersistDataManager.h"
#include "model/Player.h"
#include "tests/scenario/StartUpFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// What each learned skill shows of itself: id, class, level and its filled-in description.
std::vector<std::string> LearnedSkills(const Player& p) {
  std::vector<std::string> out;
  for (const auto& s : p.allLearnedSkills)
    if (s)
      out.push_back(std::to_string(s->skillId) + " " + s->TypeName() + " level " + std::to_string(s->skillLevel) +
                    ": " + s->GetDisplayDescription());
  return out;
}

// The player's current properties, as the recompute leaves them.
std::vector<float> Properties(const Player& p) {
  return {static_cast<float>(p.maxHealth()), static_cast<float>(p.maxMana()), static_cast<float>(p.attack()),
          static_cast<float>(p.magicAttack()), static_cast<float>(p.armor()), static_cast<float>(p.magicResist()),
          static_cast<float>(p.armorDecrease()), static_cast<float>(p.magicResistDecrease()),
          static_cast<float>(p.moveSpeed()), p.crit(), p.dodge(), p.critHurtScaler(),
          static_cast<float>(p.extraGold()), static_cast<float>(p.extraExperience()),
          static_cast<float>(p.healthRecovery()), static_cast<float>(p.magicRecovery()),
          static_cast<float>(p.attackSpeed), static_cast<float>(p.extraLuckInMonsterTreasure),
          static_cast<float>(p.extraLuckInOpenTreasure)};
}

class SkillBandsRestartTest : public StartUpTest {};

// Every skill a player can learn (the fifteen active, seventeen permanent and twelve
// triggered of the shipped catalogue), at levels from 1 to 5, comes back after a save and a
// kill of the game: built again from the catalogue's templates at its level, with the same
// bonuses in the recompute.
TEST_F(SkillBandsRestartTest, EveryLearnableSkillComesBackFromTheCatalogueAtItsLevel) {
  ASSERT_TRUE(BootToHome());
  Player& player = *Player::mainPlayer();
  for (int skillId = 1; skillId <= 44; ++skillId) {
    player.LearnSkill(skillId);
    ASSERT_TRUE(player.CheckSkillHasLearned(skillId)) << skillId;
    Skill* skill = player.allLearnedSkills.back().Get();
    player.skillNumLeft = 10;
    while (skill->skillLevel < 1 + skillId % 5) player.UpgradeSkill(skill);
  }
  ASSERT_EQ(player.attachedActiveSkills.size(), 15u);
  ASSERT_EQ(player.attachedPermanentPassiveSkills.size(), 17u);
  ASSERT_EQ(player.attachedTriggeredSkills.size(), 12u);
  const std::vector<std::string> before = LearnedSkills(player);
  const std::vector<float> properties = Properties(player);
  ASSERT_TRUE(GameManager::Instance()->persistDataManager->SaveCompletePlayerData());

  engine::Log::ClearCaptured();
  Restart();
  ASSERT_TRUE(StepUntil([] { return IsShown("HomeCanvas") && !engine::Find("UpdateDataCanvas"); }));
  EXPECT_FALSE(engine::Log::CapturedContains("no skill template"));
  Player& again = *Player::mainPlayer();
  EXPECT_EQ(LearnedSkills(again), before);
  EXPECT_EQ(again.attachedActiveSkills.size(), 15u);
  EXPECT_EQ(again.attachedPermanentPassiveSkills.size(), 17u);
  EXPECT_EQ(again.attachedTriggeredSkills.size(), 12u);
  EXPECT_EQ(Properties(again), properties);
}

}  // namespace
}  // namespace testing_support
