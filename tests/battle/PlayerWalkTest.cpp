/*
 * Walks the player over a small grid in fixed time steps and checks position, facing model,
 * animation and events along the way. MoveToPosition accepts or refuses a path, and the walk then
 * advances tile by tile as Step passes time, so the expected positions follow from the step
 * lengths. Events are objects with a collider on a cell; their answer decides whether the player
 * halts one tile before them or steps onto them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "explore/MapEvent.h"
#include "tests/battle/FightFixture.h"

using namespace Quillmere;

namespace {

// An event that only counts the player's arrivals; it may ask the player to stop short.
class CountingEvent : public MapEvent {
  ENGINE_COMPONENT(CountingEvent)
 public:
  bool stop = true;
  int entered = 0;
  // True keeps the player on the tile before the event, false lets the walk end on the event's own
  // cell.
  bool IsPlayerNeedToStopWhenEntered() override { return stop; }
  void EnterMapEvent(BattlePlayerController*) override { ++entered; }
};

class PlayerWalkTest : public testing_support::FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    SetPlayer({.health = 100});
    player_->SetMoveSpeed(20);  // 0.35 s a tile
    // The facings other than the side view get a body with its own armature, so that a turn has a
    // model to switch to.
    for (auto* slot : {&bp->playerForward, &bp->playerBackWard}) {
      engine::GameObject* body = Make(slot == &bp->playerForward ? "PlayerForward" : "PlayerBackWard", bp->gameObject());
      body->AddComponent<engine::Armature>()->armatureData = testing_support::FightArmature();
      *slot = body;
    }
    PlaceAt({1, 1, 0});
    // Indexed by x, then y: 8 columns of 4 cells, where 1 can be walked on.
    grid.assign(8, std::vector<int>(4, 1));
  }
  // Moves the navigation origin along with the transform, so paths start from where the player
  // stands.
  void PlaceAt(engine::Vector3 cell) {
    bp->transform()->SetPosition(cell);
    bp->SetNavigationOrigin(cell);
    bp->TowardsRight(true);
  }
  CountingEvent* EventAt(engine::Vector3 cell, bool stop) {
    engine::GameObject* go = Make("Event");
    go->transform()->SetPosition(cell);
    // Smaller than a tile, so the collider does not reach into the neighbouring cells.
    go->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
    auto* e = go->AddComponent<CountingEvent>();
    e->stop = stop;
    return e;
  }
  float X() const { return bp->transform()->position().x; }
  std::vector<std::vector<int>> grid;
};

TEST_F(PlayerWalkTest, EachTileIsOneTweenAtTheSpeedsDurationAndATurnChangesTheModel) {
  ASSERT_TRUE(bp->MoveToPosition({3, 1, 0}, grid));
  Step(0.05);  // the path starts on the next frame
  EXPECT_TRUE(bp->isInMoving());
  EXPECT_EQ(bp->modelActive.Get(), bp->playerSide.Get());
  EXPECT_FALSE(bp->armatureCom()->flipX);
  EXPECT_EQ(bp->armatureCom()->lastAnimationName(), "walk");
  Step(0.035, 5);
  EXPECT_NEAR(X(), 1.5f, 0.02f);  // linear: half of 0.35 s
  // Now 15 steps, 0.525 s, since the path started. Less 0.35 s for the first tile and one frame of
  // 0.035 s, 0.14 s of the second tween have run.
  Step(0.035, 10);
  // The second tile's tween starts from the first one's end, a frame later.
  EXPECT_NEAR(X(), 2 + 0.14f / 0.35f, 0.02f);
  // 0.05 + 0.525 s. An animation restarted at the second tile would show a much smaller time.
  EXPECT_NEAR(bp->armatureCom()->currentTime(), 0.575f, 0.01f);  // one walk since the first step
  Step(0.1, 3);
  EXPECT_EQ(bp->transform()->position(), (engine::Vector3{3, 1, 0}));
  EXPECT_FALSE(bp->isInMoving());
  EXPECT_EQ(bp->armatureCom()->lastAnimationName(), "wait");

  ASSERT_TRUE(bp->MoveToPosition({3, 0, 0}, grid));
  Step(0.1);
  EXPECT_EQ(bp->modelActive.Get(), bp->playerForward.Get());
  EXPECT_EQ(bp->towards, MyTowards::Down);
  EXPECT_FALSE(bp->playerSide->activeSelf());
  EXPECT_EQ(bp->armatureCom()->lastAnimationName(), "walk");
  Step(0.1, 4);
  EXPECT_EQ(bp->transform()->position(), (engine::Vector3{3, 0, 0}));
}

TEST_F(PlayerWalkTest, ANodeBehindThePlayerIsSkipped) {
  ASSERT_TRUE(bp->MoveToPosition({4, 1, 0}, grid));
  Step(0.05);
  Step(0.035, 14);  // 0.4 into the second tile
  bp->StopMoveAndWait();
  const float stoppedAt = X();
  ASSERT_GT(stoppedAt, 2.2f);
  // The recorded tile lies behind the stopping point, so a path taken up from it would first lead
  // the player back.
  EXPECT_EQ(bp->singleMoveEndPos, (engine::Vector3{2, 1, 0}));
  ASSERT_TRUE(bp->MoveToPosition({4, 1, 0}, grid));
  // Keeps the smallest x of the second walk; any step backwards would bring it below stoppedAt.
  float lowest = stoppedAt;
  for (int i = 0; i < 20; ++i) {
    Step(0.05);
    lowest = std::min(lowest, X());
  }
  EXPECT_FLOAT_EQ(lowest, stoppedAt);
  EXPECT_EQ(bp->transform()->position(), (engine::Vector3{4, 1, 0}));
}

TEST_F(PlayerWalkTest, TheEventOnTheLastCellIsEnteredOnce) {
  CountingEvent* door = EventAt({4, 1, 0}, true);
  ASSERT_TRUE(bp->MoveToPosition({4, 1, 0}, grid));
  Step(0.1, 20);
  EXPECT_EQ(door->entered, 1);
  EXPECT_EQ(bp->transform()->position(), (engine::Vector3{3, 1, 0}));  // stopped short
  EXPECT_TRUE(bp->isInEvent);
  EXPECT_EQ(driver->currentEnteredMapEvent.Get(), door);
  EXPECT_FALSE(bp->MoveToPosition({1, 1, 0}, grid));  // held by the event

  // CountingEvent does nothing but count, so the test itself has to release the player.
  bp->isInEvent = false;
  CountingEvent* trap = EventAt({3, 2, 0}, false);
  ASSERT_TRUE(bp->MoveToPosition({3, 2, 0}, grid));
  Step(0.1, 10);
  EXPECT_EQ(trap->entered, 1);
  EXPECT_EQ(bp->transform()->position(), (engine::Vector3{3, 2, 0}));  // stepped onto it
  EXPECT_EQ(door->entered, 1);
}

TEST_F(PlayerWalkTest, StealthCountsOneStepPerTileAndStopsRunTheirCallbacks) {
  bp->SetFadeStepsLeft(2);
  bp->StopMoveAtEndOfCurrentStep(nullptr);  // standing still: no step counted
  Step(0.1, 2);
  EXPECT_EQ(bp->fadeStepsLeft(), 2);
  ASSERT_TRUE(bp->MoveToPosition({4, 1, 0}, grid));
  Step(0.1);
  int stopped = 0;
  // Asked for in the middle of the first tile: the player still finishes it, and the callback runs
  // once at x = 2, not at the path's end at 4.
  bp->StopMoveAtEndOfCurrentStep([&] { ++stopped; });
  EXPECT_FALSE(bp->MoveToPosition({5, 1, 0}, grid));  // refused until the step ends
  Step(0.1, 5);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(bp->transform()->position(), (engine::Vector3{2, 1, 0}));
  // The tile finished before the stop counts as a step, taking 2 to 1; the next tile uses up the
  // last one.
  EXPECT_EQ(bp->fadeStepsLeft(), 1);
  ASSERT_TRUE(bp->MoveToPosition({3, 1, 0}, grid));
  Step(0.1, 6);
  EXPECT_EQ(bp->fadeStepsLeft(), 0);
  EXPECT_TRUE(bp->boxCollider->enabled());

  grid[5][1] = -1;
  EXPECT_FALSE(bp->MoveToPosition({5, 1, 0}, grid));  // unreachable
  // A refused path leaves the last accepted destination in place.
  EXPECT_EQ(bp->moveDestination, (engine::Vector3{3, 1, 0}));
}

}  // namespace
