#include <cmath>

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "explore/Exit.h"
#include "explore/MapMonster.h"
#include "explore/MonsterAlertArea.h"
#include "foundation/InstancePool.h"
#include "model/MapEventsRecord.h"
#include "model/Monster.h"
#include "tests/explore/FloorFileBuilder.h"
#include "tests/explore/FloorFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// Map monsters on small floors of their own: noticed or walked into, the run to the fight
// position, the fight through the real controllers, escapes, speech and the boss's exit.
class MapMonsterTest : public FloorTest {
 protected:
  // An open room of 11 x 7 with the player at (2, 3) and the given monsters, and no
  // letters or diary page taking cells of it.
  ExploreManager* Room(std::vector<std::tuple<const char*, int, int, bool>> monsters, int floor = 0,
                       std::vector<std::pair<std::string, std::string>> bossProps = {}) {
    FloorFileBuilder level(11, 7);
    level.Event("playerStart", 2, 3);
    for (auto [type, x, y, canMove] : monsters) {
      std::vector<std::pair<std::string, std::string>> props = {{"canMove", canMove ? "true" : "false"}};
      if (std::string(type) == "boss") props.insert(props.end(), bossProps.begin(), bossProps.end());
      level.Event(type, x, y, props);
    }
    if (floor % 5 == 4) level.Event("exit", 9, 5);
    WriteFile(DataPath("/MapData/Level_2.json"), level.Text());
    em = Enter(floor, 2);
    if (!em) return nullptr;
    bp = em->battlePlayerCtr.Get();
    ClearFragmentsAndDiary();
    StepUntil([] { return engine::Time::timeScale() == 1; }, 5);
    return em;
  }
  MapMonster* Monster(size_t i) {
    auto& all = Gen()->allMonstersInMap;
    return i < all.size() ? all[i].Get() : nullptr;
  }
  static engine::Vector2 XY(engine::Component* c) {
    engine::Vector3 p = c->transform()->position();
    return {p.x, p.y};
  }
  static bool Near(engine::Vector2 a, engine::Vector2 b) { return std::fabs(a.x - b.x) < 0.02f && std::fabs(a.y - b.y) < 0.02f; }
  // Keeps the monster on its cell and looking one way, with its alert area up.
  static void Face(MapMonster* m, MyTowards towards) {
    m->movableDistance = -1;  // never wanders
    BattleMonsterController* c = m->baCtr();
    towards == MyTowards::Left ? c->TowardsLeft(true) : c->TowardsRight(true);
    m->boneTowards = towards;
    m->ShowAlertAreaTint();
  }

  ExploreManager* em = nullptr;
  BattlePlayerController* bp = nullptr;
};

TEST_F(MapMonsterTest, AMonsterWalkedIntoIsStruckFirstThenRunsBesideThePlayerAndIsDefeated) {
  ASSERT_TRUE(Room({{"monster", 6, 3, false}}));
  MapMonster* m = Monster(0);
  ASSERT_TRUE(m && bp);
  SetFighter(*Player::mainPlayer(), 500, 60);
  SetFighter(*m->GetComponent<Quillmere::Monster>(), 60, 1);
  m->GetComponent<Quillmere::Monster>()->rewardGold = 3;
  const int gold = Player::mainPlayer()->totalGold;
  ASSERT_TRUE(bp->MoveToPosition(m->transform()->position(), Gen()->mapWalkableInfoArray));
  ASSERT_TRUE(StepUntil([&] { return bp->isInFight; }, 5));
  // The player's side only: the monster waits for the first hit before its run.
  EXPECT_TRUE(m->isTriggered);
  EXPECT_FALSE(m->baCtr()->isInFight);
  EXPECT_TRUE(Near(XY(bp), {5, 3}));
  ASSERT_TRUE(StepUntil([&] { return m->baCtr()->isInFight || m->baCtr()->isDead; }, 5));
  EXPECT_TRUE(Near(XY(m), {6, 3})) << "its own cell is its fight position";
  EXPECT_EQ(bp->towards, MyTowards::Right);
  ASSERT_TRUE(StepUntil([&] { return Gen()->allMonstersInMap.empty(); }, 30));
  EXPECT_GT(Player::mainPlayer()->totalGold, gold);
  EXPECT_FALSE(bp->isInFight || bp->isInEvent);
}

TEST_F(MapMonsterTest, TheAlertAreaInFrontNoticesAPassingPlayerUnlessThePlayerIsHidden) {
  for (bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "hidden" : "seen");
    ASSERT_TRUE(Room({{"monster", 8, 3, true}}));
    MapMonster* m = Monster(0);
    Face(m, MyTowards::Left);
    bp->SetFadeStepsLeft(hidden ? 50 : 0);
    // The area reaches 2.5 cells to the left: the walk to (6, 3) crosses its edge.
    ASSERT_TRUE(bp->MoveToPosition({6, 3, 0}, Gen()->mapWalkableInfoArray));
    if (hidden) {  // the hidden player's collider is off: no contact at all
      ASSERT_TRUE(StepUntil([&] { return Near(XY(bp), {6, 3}); }, 5));
      StepSeconds(1);
      EXPECT_FALSE(bp->isInEvent || bp->isInFight || m->isTriggered);
      continue;
    }
    ASSERT_TRUE(StepUntil([&] { return bp->isInEvent; }, 5));
    EXPECT_TRUE(m->isTriggered);
    // Both sides start once the monster has run beside the player.
    ASSERT_TRUE(StepUntil([&] { return m->baCtr()->isInFight; }, 5));
    EXPECT_TRUE(bp->isInFight);
    StepSeconds(0.3);  // the last glide
    const engine::Vector2 p = XY(bp);
    // On the cell beside the player (an attack may already shake it a little).
    EXPECT_NEAR(XY(m).x, p.x + 1, 0.3f);
    EXPECT_NEAR(XY(m).y, p.y, 0.3f);
    EXPECT_EQ(m->baCtr()->towards, MyTowards::Left);
    for (auto& area : m->alertAreas) EXPECT_FALSE(area->ec2D->enabled());
  }
}

// Where the approach puts both sides (the player at (2, 3) unless moved).
TEST_F(MapMonsterTest, TheApproachChoosesTheFightPositionByTheFreeCellsBesideThePlayer) {
  struct Case {
    const char* name;
    int mx, my;
    std::vector<std::pair<int, int>> blocked;
    engine::Vector2 monster, player;
    int order;
  };
  const std::vector<Case> cases = {
      {"from the right, the cell beside free", 5, 3, {}, {3, 3}, {2, 3}, -3},
      {"from the left", 0, 3, {}, {1, 3}, {2, 3}, -3},
      {"straight below, the right side free", 2, 1, {}, {3, 3}, {2, 3}, -3},
      {"straight below, only the left side free", 2, 1, {{3, 3}}, {1, 3}, {2, 3}, -3},
      {"straight below, both sides blocked: the shared cell", 2, 1, {{3, 3}, {1, 3}}, {2.25f, 2.85f}, {1.75f, 3.15f}, -2},
      {"straight above, both sides blocked", 2, 5, {{3, 3}, {1, 3}}, {2.25f, 3.15f}, {1.75f, 2.85f}, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Room({{"monster", c.mx, c.my, false}}));
    MapMonster* m = Monster(0);
    // Both sides plain floor (no letter fragment dealt there), then the case's walls.
    Gen()->mapWalkableInfoArray[1][3] = Gen()->mapWalkableInfoArray[3][3] = 1;
    for (auto [x, y] : c.blocked) Gen()->mapWalkableInfoArray[x][y] = -1;
    SetFighter(*m->GetComponent<Quillmere::Monster>(), 100000, 0);
    m->isReadyToFight = true;
    m->DetectPlayer(bp);
    ASSERT_TRUE(StepUntil([&] { return m->baCtr()->isInFight; }, 6));
    StepSeconds(1);  // the last glides
    EXPECT_TRUE(Near(XY(m), c.monster)) << XY(m).x << "," << XY(m).y;
    EXPECT_TRUE(Near(XY(bp), c.player)) << XY(bp).x << "," << XY(bp).y;
    EXPECT_EQ(m->baCtr()->armatureCom()->sortingOrder, c.order);
    EXPECT_EQ(m->baCtr()->towards, XY(m).x <= XY(bp).x ? MyTowards::Right : MyTowards::Left);
  }
}

TEST_F(MapMonsterTest, AnEscapeDuringTheRunLeavesTheMonsterToWanderAgainFiveSecondsLater) {
  ASSERT_TRUE(Room({{"monster", 7, 3, true}}));
  MapMonster* m = Monster(0);
  m->isReadyToFight = true;
  m->DetectPlayer(bp);
  ASSERT_TRUE(StepUntil([&] { return m->isInMoving; }, 3)) << "the run";
  bp->escapeFromFight = true;
  ASSERT_TRUE(StepUntil([&] { return !m->isTriggered; }, 5));
  EXPECT_FALSE(bp->escapeFromFight);
  EXPECT_FALSE(m->baCtr()->isInFight);
  EXPECT_FALSE(m->isReadyToFight);
  bp->isInEvent = false;
  StepSeconds(4);
  EXPECT_FALSE(m->isInAutoWalk);
  EXPECT_TRUE(StepUntil([&] { return m->isInAutoWalk; }, 1.5)) << "wandering again";
}

// A player who falls (to a trap's tick, say) while a monster that noticed it gets ready or
// runs at it is not fought: the fall goes on to its query and the floor is set up again.
TEST_F(MapMonsterTest, APlayerWhoFallsBeforeTheMonsterArrivesIsNotFought) {
  for (bool duringTheRun : {false, true}) {
    SCOPED_TRACE(duringTheRun ? "during the run" : "before the run");
    ASSERT_TRUE(Room({{"monster", 7, 3, true}}));
    MapMonster* m = Monster(0);
    m->isReadyToFight = true;
    m->DetectPlayer(bp);
    if (duringTheRun) {
      ASSERT_TRUE(StepUntil([&] { return m->isInMoving; }, 3)) << "the run";
    }
    Player::mainPlayer()->SetHealth(0);
    bp->AgentDie();
    bool fought = false;
    EXPECT_TRUE(StepUntil([&] {
      fought = fought || bp->isInFight;
      return !bp->isDead && em->exploreSceneReady;
    }, 10)) << "the fall never reached its query";
    EXPECT_FALSE(fought);
  }
}

TEST_F(MapMonsterTest, AMonsterSaysAWordOrALineOnTheSideItFacesForTwoSeconds) {
  ASSERT_TRUE(Room({{"monster", 7, 3, false}}));
  MapMonster* m = Monster(0);
  ASSERT_TRUE(m->monsterSayContainer && m->tmPro);
  ASSERT_FALSE(m->wordsArray.empty());
  m->GetComponent<Quillmere::Monster>()->monsterSays = {"a", "b", "c"};
  auto source = std::make_unique<engine::ScriptedRandom>();
  engine::ScriptedRandom& random = *source;
  engine::Random::SetSource(std::move(source));
  random.PushInt(1), random.PushInt(0);  // a word: the first
  EXPECT_EQ(m->GetMonsterSay(), m->wordsArray[0]->spell);
  random.PushInt(0), random.PushInt(2);  // a line: the third
  EXPECT_EQ(m->GetMonsterSay(), "c");

  const float x0 = m->monsterSayContainer->transform()->localPosition().x;
  for (MyTowards side : {MyTowards::Left, MyTowards::Right}) {
    m->boneTowards = side;
    m->ShowMonsterSay("hello");
    EXPECT_TRUE(m->monsterSayContainer->enabled());
    EXPECT_EQ(m->tmPro->text, "hello");
    EXPECT_FLOAT_EQ(m->monsterSayContainer->transform()->localPosition().x, side == MyTowards::Left ? -x0 : x0);
  }
  StepSeconds(2.1);
  EXPECT_FALSE(m->monsterSayContainer->enabled());
  EXPECT_EQ(m->tmPro->text, "");
}

TEST_F(MapMonsterTest, PooledOrDeadAMonsterSensesNothing) {
  ASSERT_TRUE(Room({{"monster", 7, 3, true}, {"monster", 7, 1, true}}));
  MapMonster* dead = Monster(0);
  MapMonster* pooled = Monster(1);
  Face(dead, MyTowards::Left);
  Face(pooled, MyTowards::Left);
  dead->ResetWhenDie();
  pooled->AddToPool(Gen()->monstersPool.Get());
  for (MapMonster* m : {dead, pooled})
    for (auto& area : m->alertAreas) EXPECT_FALSE(area->ec2D->enabled());
  EXPECT_FALSE(pooled->bc2d->enabled());
  EXPECT_FALSE(pooled->gameObject()->activeSelf());
  EXPECT_EQ(Gen()->mapWalkableEventInfoArray[7][1], 0);
}

// A boss floor (floor 4): the boss's defeat unseals the exit it is paired with and keeps
// the boss away from that level file for good.
TEST_F(MapMonsterTest, ABossDefeatUnsealsItsPairedExit) {
  // The exit stands at (9, 5): counted from the top row that is row 7 - 5 - 1 = 1.
  ASSERT_TRUE(Room({{"boss", 6, 3, false}}, 4, {{"pairEventPos", "9_1"}}));
  MapMonster* boss = Monster(0);
  ASSERT_TRUE(boss && boss->GetComponent<Quillmere::Monster>()->isBoss);
  EXPECT_EQ(boss->pairEventPos, engine::Vector3(9, 5, boss->transform()->position().z));
  Exit* exit = nullptr;
  for (Exit* e : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Exit>())
    if (e->exitType == ExitType::ToNextLevel) exit = e;
  ASSERT_TRUE(exit);
  EXPECT_FALSE(exit->isOpen) << "sealed while the boss lives";
  SetFighter(*Player::mainPlayer(), 5000, 500);
  SetFighter(*boss->GetComponent<Quillmere::Monster>(), 50, 1);
  ASSERT_TRUE(bp->MoveToPosition(boss->transform()->position(), Gen()->mapWalkableInfoArray));
  ASSERT_TRUE(StepUntil([&] { return Gen()->allMonstersInMap.empty(); }, 30));
  EXPECT_TRUE(exit->isOpen);
  EXPECT_TRUE(MapEventsRecord::IsMapEventTriggered(GameManager::Instance()->gameDataCenter->mapEventsRecords(), 2,
                                                   boss->oriPos));
}

}  // namespace
}  // namespace testing_support
