#include <algorithm>

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "explore/MapEvent.h"
#include "explore/MapMonster.h"
#include "explore/NavigationHelper.h"
#include "model/Monster.h"
#include "tests/explore/FloorFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// The player on a floor of the shipped data set (level file 3 on floor 0): a walk into the
// event on its last cell, and fights with the floor's monsters through the controllers and
// the exploration driver.
class FightScenarioTest : public PlayerOnFloorTest {
 protected:
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds && !done(); t += 1.0 / 30) Step();
    return done();
  }
  static void Set(Agent& agent, int health, int attack) {
    agent.originalMaxHealth = health;
    agent.originalAttack = attack;
    agent.originalArmor = agent.originalMagicResist = 0;
    agent.originalDodge = 0;
    agent.ResetBattleAgentProperties(true);
  }
  MapMonster* AMonster(int index) {
    auto& all = Gen()->allMonstersInMap;
    return index < static_cast<int>(all.size()) ? all[index].Get() : nullptr;
  }
};

TEST_F(FightScenarioTest, ThePlayerWalksAPathIntoTheEventOnItsLastCell) {
  NewMapGenerator* gen = Gen();
  const engine::Vector3 start = bp->transform()->position();
  // The nearest placed event with a way to it.
  MapEvent* target = nullptr;
  size_t best = 0;
  for (MapEvent* e : gen->mapEventsContainer->gameObject()->GetComponentsInChildren<MapEvent>()) {
    auto path = bp->navHelper->FindPath(start, e->transform()->position(), gen->mapWalkableInfoArray);
    if (path.size() >= 3 && (!target || path.size() < best)) target = e, best = path.size();
  }
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(bp->MoveToPosition(target->transform()->position(), gen->mapWalkableInfoArray));
  ASSERT_TRUE(StepUntil([&] { return em->currentEnteredMapEvent.Get() == target; }, best * 0.5 + 1));
  EXPECT_EQ(bp->armatureCom()->lastAnimationName() == "walk" || bp->armatureCom()->lastAnimationName() == "wait", true);
  const engine::Vector3 at = bp->transform()->position();
  EXPECT_NE(at, start);
  EXPECT_LE(std::abs(at.x - target->transform()->position().x) + std::abs(at.y - target->transform()->position().y), 1.01f);
}

TEST_F(FightScenarioTest, AMonsterOfTheFloorIsFoughtToAWinAndAStrongOneWinsAgainstThePlayer) {
  MapMonster* weak = AMonster(0);
  MapMonster* strong = AMonster(1);
  ASSERT_TRUE(weak && strong);
  Player* player = Player::mainPlayer();
  Set(*player, 500, 40);
  Set(*weak->GetComponent<Monster>(), 100, 5);
  const size_t monsters = Gen()->allMonstersInMap.size();
  const int gold = player->totalGold;
  em->EnterFight(weak->transform());
  em->PlayerAndMonsterStartFight();
  EXPECT_TRUE(bp->isInFight);
  ASSERT_TRUE(StepUntil([&] { return !bp->isInFight; }, 30));
  EXPECT_TRUE(weak->baCtr()->isDead);
  EXPECT_EQ(Gen()->allMonstersInMap.size(), monsters - 1);
  EXPECT_GE(player->totalGold, gold);
  EXPECT_GT(player->health(), 0);
  StepSeconds(2);
  EXPECT_FALSE(weak->gameObject()->activeInHierarchy());  // back in the pool after its death

  Set(*strong->GetComponent<Monster>(), 100000, 5000);
  em->EnterFight(strong->transform());
  em->PlayerAndMonsterStartFight();
  ASSERT_TRUE(StepUntil([&] { return bp->isDead; }, 30));
  EXPECT_FALSE(bp->isInFight);
  EXPECT_FALSE(strong->baCtr()->isDead);
  // Without a revival the loss step sets the floor up again, the player standing anew.
  StepSeconds(2);
  EXPECT_FALSE(bp->enemy);
  EXPECT_FALSE(bp->isDead);
  EXPECT_EQ(bp->armatureCom()->lastAnimationName(), "wait");
}

}  // namespace
}  // namespace testing_support
