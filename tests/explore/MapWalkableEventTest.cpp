/*
 * Checks that the walk grids stay in step with wandering monsters as they walk, stop, restart, go
 * to the pool or are fought. The fixture writes its own level file and enters it; the tests then
 * drive the monsters directly or through the explore manager and step frames. Three of the four
 * end by comparing the grids with the cells the listed monsters are heading for.
 */
#include <random>
#include <set>

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "explore/MapMonster.h"
#include "foundation/InstancePool.h"
#include "tests/explore/FloorFileBuilder.h"
#include "tests/explore/FloorFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// A 9 x 9 room with the player in the middle and six wandering monsters around it.
class WalkerTest : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    FloorFileBuilder level(9, 9);
    level.Event("playerStart", 4, 4);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {2, 6}, {6, 2}, {7, 7}, {1, 7}, {5, 5}})
      level.Event("monster", x, y, {{"canMove", "true"}});
    // Has to be written before Enter, whose second argument, 2, picks this file for floor 0.
    WriteFile(DataPath("/MapData/Level_2.json"), level.Text());
    ASSERT_NE(Enter(0, 2), nullptr);
    ASSERT_EQ(Gen()->allMonstersInMap.size(), 6u);
    // Hidden from the monsters, so none of them notices the player and leaves its wandering.
    ExploreManager::Instance()->battlePlayerCtr->SetFadeStepsLeft(1000);
  }

  // Every walker holds one cell of its own (code 5, flag 1), no flag stands elsewhere, and
  // no walker has entered row 0 or column 0.
  void ExpectGridExact(const char* when) {
    SCOPED_TRACE(when);
    NewMapGenerator* gen = Gen();
    std::set<std::pair<int, int>> held;
    for (auto& m : gen->allMonstersInMap) {
      if (!m) continue;
      // The claim is on the destination, not the position: between two cells a walker already
      // holds the one it is heading for.
      engine::Vector3 d = m->moveDestination, p = m->transform()->position();
      EXPECT_TRUE(held.insert({int(d.x), int(d.y)}).second) << "two walkers hold one cell";
      EXPECT_EQ(gen->mapWalkableEventInfoArray[int(d.x)][int(d.y)], 1);
      EXPECT_EQ(gen->mapWalkableInfoArray[int(d.x)][int(d.y)], 5);
      // Uses the real position: a walker stepping from column 1 to column 0 would fail from
      // halfway on, at 0.5.
      EXPECT_GT(p.x, 0.5f);
      EXPECT_GT(p.y, 0.5f);
    }
    // The other direction: a flag left on a cell that a walker has moved off, or that a monster
    // held before pooling, shows up here.
    for (int x = 0; x < gen->columns; ++x)
      for (int y = 0; y < gen->rows; ++y)
        if (gen->mapWalkableEventInfoArray[x][y] == 1) { EXPECT_TRUE(held.count({x, y})) << x << "," << y; }
  }
};

TEST_F(WalkerTest, WanderingStoppedAndRestartedAtRandomKeepsTheGridExact) {
  ExploreManager* em = ExploreManager::Instance();
  em->MapWalkableEventsStartAction();
  std::mt19937 rng(7);
  std::vector<engine::Vector3> start;
  for (auto& m : Gen()->allMonstersInMap) start.push_back(m->transform()->position());
  for (int frame = 0; frame < 30 * 40; ++frame) {
    Step();
    // One monster gets a command every 7 frames, 172 commands in the 1200 frames, and two of the
    // four draws restart it. The fixed seed gives the same draws on every run.
    if (frame % 7 == 0) {
      MapMonster* m = Gen()->allMonstersInMap[rng() % 6].Get();
      switch (rng() % 4) {
        case 0: m->StopMoveImmidiately(); break;
        case 1: m->StopMoveAtEndOfCurrentMove(); break;
        default: m->StartMove(); break;
      }
    }
    if (frame % 10 == 0) ExpectGridExact("while wandering");
    if (HasFailure()) return;
  }
  // Six monsters that stood still would pass the grid checks too, so at least one must end away
  // from its start.
  int moved = 0;
  for (size_t i = 0; i < start.size(); ++i) moved += !(Gen()->allMonstersInMap[i]->transform()->position() == start[i]);
  EXPECT_GT(moved, 0) << "the walkers wandered";
}

TEST_F(WalkerTest, AWalkerStoppedMidStepGoesOnToItsCellBeforeWanderingAgain) {
  MapMonster* m = Gen()->allMonstersInMap[0].Get();
  m->StartMove();
  ASSERT_TRUE(StepUntil([&] { return m->isInMoving; }, 60));
  Step();
  m->StopMoveImmidiately();
  // The stop leaves moveDestination in place, so the restarted walker still has this cell to reach
  // first.
  engine::Vector3 held = m->moveDestination;
  ASSERT_FALSE(m->transform()->position() == held) << "stopped between cells";
  m->StartMove();
  EXPECT_TRUE(StepUntil([&] { return m->transform()->position() == held; }, 3));
  ExpectGridExact("after the restart");
}

TEST_F(WalkerTest, PoolingAndFightsLeaveNoFlagBehind) {
  ExploreManager* em = ExploreManager::Instance();
  em->MapWalkableEventsStartAction();
  StepSeconds(5);
  Gen()->SomeMonstersToPool(0.5f);
  EXPECT_EQ(Gen()->allMonstersInMap.size(), 3u);
  ExpectGridExact("after sending monsters away");

  MapMonster* foe = Gen()->allMonstersInMap[0].Get();
  em->EnterFight(foe->transform());
  EXPECT_TRUE(StepUntil([&] { return !foe->isInMoving; }, 3));
  em->BattlePlayerWin({foe->transform()});
  EXPECT_EQ(Gen()->allMonstersInMap.size(), 2u);
  EXPECT_FALSE(em->battlePlayerCtr->isInFight || em->battlePlayerCtr->isInEvent);
  // The win has already taken the foe off the list, so a flag still on its cell after pooling
  // counts as stray in the check below.
  foe->AddToPool(Gen()->monstersPool.Get());
  ExpectGridExact("after the fight");
}

TEST_F(WalkerTest, AWalkerFarFromThePlayerDoesNotStart) {
  MapMonster* m = Gen()->allMonstersInMap[0].Get();
  m->movableDistance = 1;
  m->StartMove();
  EXPECT_FALSE(m->isInAutoWalk);
  // No frame runs between the two starts, so the raised limit alone makes the difference.
  m->movableDistance = 10;
  m->StartMove();
  EXPECT_TRUE(m->isInAutoWalk);
}

}  // namespace
}  // namespace testing_support
