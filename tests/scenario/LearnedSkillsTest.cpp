/*
 * Checks that skills learned by the main player change its properties, survive a save and restart,
 * and work in fights. The first test boots to the home screen and compares the player before and
 * after the restart. The fight tests enter a floor, learn a skill, fix both fighters' values, then
 * call EnterFight and PlayerAndMonsterStartFight and step until the fight ends.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "engine/core/Log.h"
#include "explore/MapMonster.h"
#include "model/Monster.h"
#include "tests/explore/FloorFixture.h"
#include "tests/scenario/StartUpFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

constexpr int kArmourSkill = 16;   // JianShiWuZhuang, armour 8 a level
constexpr int kAttackSkill = 32;   // YongWangZhiQian, attack 5 a level
constexpr int kTrueHurtSkill = 38; // CuiRuoDaJi, 4 true damage a level on every landed attack

// Returns null if the skill is not learned. Look the skill up again after a restart instead of
// keeping the pointer.
Skill* Learned(int skillId) {
  for (const auto& s : Player::mainPlayer()->allLearnedSkills)
    if (s && s->skillId == skillId) return s.Get();
  return nullptr;
}

class LearnedSkillsTest : public StartUpTest {
 protected:
  static Player& player() { return *Player::mainPlayer(); }
  static PersistDataManager& persist() { return *GameManager::Instance()->persistDataManager; }
};

TEST_F(LearnedSkillsTest, SkillsOfTheShippedCatalogueSurviveASaveAndARestart) {
  ASSERT_TRUE(BootToHome());
  const int armour = player().armor(), attack = player().attack();
  player().LearnSkill(kArmourSkill);
  player().LearnSkill(kAttackSkill);
  player().LearnSkill(kTrueHurtSkill);
  // Exactly the price of the two upgrades below, which take the armour skill from level 1 to 3.
  player().skillNumLeft = 3;
  player().UpgradeSkill(Learned(kArmourSkill));
  player().UpgradeSkill(Learned(kArmourSkill));
  EXPECT_EQ(player().skillNumLeft, 0);
  // 8 armour a level at level 3 gives 24; the attack skill stays at level 1 and gives 5.
  EXPECT_EQ(player().armor(), armour + 24);
  EXPECT_EQ(player().attack(), attack + 5);
  ASSERT_TRUE(persist().SaveCompletePlayerData());

  // Cleared before the restart, so the search for missing templates sees only what loading logs.
  engine::Log::ClearCaptured();
  Restart();
  ASSERT_TRUE(StepUntil([] { return IsShown("HomeCanvas") && !engine::Find("UpdateDataCanvas"); }));
  EXPECT_FALSE(engine::Log::CapturedContains("no skill template"));
  EXPECT_EQ(player().allLearnedSkillsRecord,
            (std::vector<SkillModel>{{kArmourSkill, 3}, {kAttackSkill, 1}, {kTrueHurtSkill, 1}}));
  ASSERT_NE(Learned(kArmourSkill), nullptr);
  EXPECT_EQ(Learned(kArmourSkill)->skillLevel, 3);
  EXPECT_EQ(player().attachedPermanentPassiveSkills.size(), 2u);
  EXPECT_EQ(player().attachedTriggeredSkills.size(), 1u);
  // The same totals as before the save: a bonus applied twice on loading would show 48 armour.
  EXPECT_EQ(player().armor(), armour + 24);
  EXPECT_EQ(player().attack(), attack + 5);
  EXPECT_EQ(Learned(kArmourSkill)->GetDisplayDescription(),
            "永久提升<color=white>(技能等级×8)</color><color=red>24</color>的护甲");

  player().ForgetSkill(Learned(kArmourSkill));
  EXPECT_EQ(player().armor(), armour);
  EXPECT_EQ(player().skillNumLeft, 1);  // 3 x 2 / 4
  ASSERT_TRUE(persist().SaveCompletePlayerData());
  EXPECT_EQ(SavedPlayer()->allLearnedSkillsRecord, (std::vector<SkillModel>{{kAttackSkill, 1}, {kTrueHurtSkill, 1}}));
}

// Fights on a floor of the shipped data set with passive skills of the catalogue.
class SkillFightTest : public FloorTest {
 protected:
  // The original values are set before the reset, which builds the fight's values from them. Zero
  // dodge keeps chance misses out of the fight.
  static void Set(Agent& agent, int health, int attack) {
    agent.originalMaxHealth = health;
    agent.originalAttack = attack;
    agent.originalMagicAttack = 0;
    agent.originalDodge = 0;
    agent.ResetBattleAgentProperties(true);
  }
  MapMonster* AMonster() {
    for (const auto& m : Gen()->allMonstersInMap)
      if (m && m->gameObject()->activeInHierarchy()) return m.Get();
    return nullptr;
  }
  // Counts a step as a thirtieth of a second, so the default 20 seconds is about 600 steps. The
  // condition is tested before the first step and again at the end, so it must bear repeated
  // calls.
  bool StepUntil(const std::function<bool()>& done, double seconds = 20) {
    for (double t = 0; t < seconds && !done(); t += 1.0 / 30) Step();
    return done();
  }
};

TEST_F(SkillFightTest, ALearnedTriggeredSkillLandsOncePerPlainAttack) {
  ExploreManager* em = Enter(0, 3);
  ASSERT_TRUE(em && em->exploreSceneReady);
  Step();
  Player& player = *Player::mainPlayer();
  player.LearnSkill(kTrueHurtSkill);
  // Neither side deals damage but through the skill: each landed attack takes exactly 4.
  Set(player, 100, 0);
  MapMonster* target = AMonster();
  ASSERT_NE(target, nullptr);
  Monster& monster = *target->GetComponent<Monster>();
  // At 4 damage for a landed attack, 12 health lasts three: 12, 8, 4, 0.
  Set(monster, 12, 0);
  // The monster fights with its plain attack only: its own skills would deal damage.
  target->baCtr()->activeSkills.clear();
  monster.attachedTriggeredSkills.clear();
  em->EnterFight(target->transform());
  em->PlayerAndMonsterStartFight();
  BattlePlayerController* bp = em->battlePlayerCtr.Get();
  ASSERT_TRUE(StepUntil([&] { return monster.health() < 12; }));
  // A skill triggered twice by one attack would leave 4 here.
  EXPECT_EQ(monster.health(), 8);
  ASSERT_TRUE(StepUntil([&] { return !bp->isInFight; }));
  EXPECT_TRUE(target->baCtr()->isDead);
  EXPECT_EQ(player.health(), 100);
  EXPECT_TRUE(bp->hitTriggerExcutors.empty()) << "the lists are emptied at the fight's end";
}

TEST_F(SkillFightTest, EachPassiveSkillLearnedInTurnFightsAFloorMonsterToAWin) {
  ExploreManager* em = Enter(0, 3);
  ASSERT_TRUE(em && em->exploreSceneReady);
  Step();
  Player& player = *Player::mainPlayer();
  engine::Log::ClearCaptured();
  for (int skillId = 16; skillId <= 44; ++skillId) {
    SCOPED_TRACE(skillId);
    // Won fights use up the floor's monsters; when none is left the floor is entered again and em
    // renewed.
    if (!AMonster()) em = Enter(0, 3), Step();
    MapMonster* target = AMonster();
    ASSERT_NE(target, nullptr);
    player.LearnSkill(skillId);
    ASSERT_TRUE(player.CheckSkillHasLearned(skillId));
    Skill* skill = player.allLearnedSkills.back().Get();
    // The loop below ends only at level 5, so these points must cover the whole way there.
    player.skillNumLeft = 10;
    while (skill->skillLevel < 5) player.UpgradeSkill(skill);
    // The one skill sits in one of the two lists; a second entry would mean the last round's skill
    // was not forgotten.
    EXPECT_EQ(player.attachedPermanentPassiveSkills.size() + player.attachedTriggeredSkills.size(), 1u);
    // Keeps the experience of successive wins from adding up to a level-up.
    player.experience = 0;
    Set(player, 100000, 40);  // whatever the monster's own skills deal
    Set(*target->GetComponent<Monster>(), 200, 5);
    em->EnterFight(target->transform());
    em->PlayerAndMonsterStartFight();
    BattlePlayerController* bp = em->battlePlayerCtr.Get();
    ASSERT_TRUE(StepUntil([&] { return !bp->isInFight; }, 60));
    EXPECT_TRUE(target->baCtr()->isDead);
    EXPECT_GT(player.health(), 0);
    player.ForgetSkill(skill);
    StepSeconds(1);
  }
  EXPECT_TRUE(player.allLearnedSkills.empty());
  // The streamed front() is evaluated only when the check fails, so an empty list is never read.
  EXPECT_TRUE(ErrorsLogged().empty()) << ErrorsLogged().front();
}

}  // namespace
}  // namespace testing_support
