#include <algorithm>
#include <memory>

#include "battle/BattleMonsterController.h"
#include "engine/core/Random.h"
#include "explore/Exit.h"
#include "explore_ui/EnterExitHUD.h"
#include "model/Monster.h"
#include "shell/HomeViewController.h"
#include "tests/scenario/FloorEventsPlay.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// A new run from the home screen up the first five floors of the shipped data set.
class FloorsZeroToFourTest : public FloorPlayTest {
 protected:
  Exit* StairsUp() {
    for (Exit* e : All<Exit>())
      if (e->exitType == ExitType::ToNextLevel) return e;
    return nullptr;
  }
  MapMonster* Boss() {
    for (auto& m : Gen()->allMonstersInMap)
      if (Monster* agent = m ? m->GetComponent<Monster>() : nullptr; agent && agent->isBoss) return m.Get();
    return nullptr;
  }
};

// The floor order is drawn from a seeded source: the first five floors are level files 0
// to 4 in a shuffled order. Each floor is left by its stairs, reached through its doors;
// on floor 4, a boss floor, the boss stands by the sealed stairs and its defeat lifts the
// seal. The player is made strong enough for every fight on the way.
TEST_F(FloorsZeroToFourTest, ANewRunClimbsPastTheBossOfFloorFour) {
  engine::Random::SetSource(std::make_unique<engine::SeededRandom>(20261227u));
  Player& player = *Player::mainPlayer();
  player.isNewPlayer = false;  // no introduction and guide
  player.mapIndexRecord.clear();
  SetFighter(player, 100000, 4000);

  engine::GameObject* homeCanvas = Screen("HomeCanvas");
  ASSERT_TRUE(homeCanvas);
  ASSERT_TRUE(TapButton(homeCanvas->GetComponent<HomeViewController>()->exploreButton));
  ASSERT_TRUE(StepUntil([] { return ExploreManager::Instance() && ExploreManager::Instance()->exploreSceneReady; }, 10));
  em = ExploreManager::Instance();
  bp = em->battlePlayerCtr.Get();

  ASSERT_EQ(player.mapIndexRecord.size(), 51u);
  std::vector<int> firstFive(player.mapIndexRecord.begin(), player.mapIndexRecord.begin() + 5);
  EXPECT_TRUE(std::is_permutation(firstFive.begin(), firstFive.end(), std::vector<int>{0, 1, 2, 3, 4}.begin()));
  EXPECT_NE(firstFive, (std::vector<int>{0, 1, 2, 3, 4}));

  for (int floor = 0; floor <= 4; ++floor) {
    SCOPED_TRACE("floor " + std::to_string(floor) + ", level file " + std::to_string(firstFive[floor]));
    ASSERT_EQ(player.currentLevelIndex, floor);
    Exit* stairs = StairsUp();
    ASSERT_TRUE(stairs);
    MapMonster* boss = Boss();
    EXPECT_EQ(boss != nullptr, floor == 4);
    EXPECT_EQ(stairs->isOpen, floor != 4);
    if (boss) {
      const engine::Handle<MapMonster> guard(boss);
      ASSERT_EQ(engine::Vector2(boss->pairEventPos.x, boss->pairEventPos.y), Cell(stairs));
      const int defeated = player.totaldefeatMonsterCount;
      ASSERT_TRUE(Reach(boss));
      ASSERT_TRUE(Settle());
      EXPECT_FALSE(guard && guard->gameObject()->activeInHierarchy() && !guard->baCtr()->isDead);
      EXPECT_GT(player.totaldefeatMonsterCount, defeated);
      EXPECT_TRUE(stairs->isOpen);
      EXPECT_FALSE(stairs->sealAnimBoss->activeSelf());
    }
    ASSERT_TRUE(Reach(stairs));
    ASSERT_TRUE(em->expUICtr->enterExitHUD->gameObject()->activeSelf());
    ASSERT_TRUE(TapButton(em->expUICtr->enterExitHUD->enterButton));
    ASSERT_TRUE(StepUntil([&] { return em->exploreSceneReady && player.currentLevelIndex == floor + 1; }, 10));
  }
  EXPECT_EQ(player.currentLevelIndex, 5);
  EXPECT_GE(player.maxUnlockLevelIndex, 5);
}

}  // namespace
}  // namespace testing_support
