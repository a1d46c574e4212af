#include <algorithm>
#include <cmath>

#include "battle/BattlePlayerController.h"
#include "engine/anim/Armature.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/CharacterFragment.h"
#include "explore/EffectAnim.h"
#include "explore/MapMonster.h"
#include "explore/SavePoint.h"
#include "battle/BattleMonsterController.h"
#include "foundation/InstancePool.h"
#include "tests/explore/FloorFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// What the main camera draws of a floor of the shipped data set (level file 3 on floor 0),
// read from the render system's record of the last frame.
class FloorLookTest : public PlayerOnFloorTest {
 protected:
  const engine::FrameDrawList& Frame() { return engine::Engine::Current()->render().lastFrame(); }
  const engine::CameraDrawList* MainView() {
    for (const auto& view : Frame().cameras)
      if (view.camera.Get() == engine::Camera::main()) return &view;
    return nullptr;
  }
  // Where the item of that component falls in the main camera's back-to-front list, or -1.
  int PlaceOf(const engine::Component* source) {
    const engine::CameraDrawList* view = MainView();
    if (!view) return -1;
    for (size_t i = 0; i < view->items.size(); ++i)
      if (Frame().items[view->items[i]].source.Get() == source) return static_cast<int>(i);
    return -1;
  }
  static engine::Vector3 Cell(const engine::Component* c) {
    const engine::Vector3 p = c->transform()->position();
    return {std::nearbyint(p.x), std::nearbyint(p.y), 0};
  }
  const engine::DrawItem* ItemOf(const engine::Component* source) {
    int at = PlaceOf(source);
    return at < 0 ? nullptr : &Frame().items[MainView()->items[static_cast<size_t>(at)]];
  }
};

TEST_F(FloorLookTest, ThePlayersFigureIsDrawnAtTheCentreOfTheViewInFrontOfItsCell) {
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 at = bp->transform()->position();
  EXPECT_EQ(camera->transform()->position().x, at.x);
  EXPECT_EQ(camera->transform()->position().y, at.y);

  engine::Armature* body = bp->armatureCom();
  const engine::DrawItem* figure = ItemOf(body);
  ASSERT_NE(figure, nullptr) << "the figure is not in the main camera's list";
  ASSERT_TRUE(figure->sprite && figure->sprite->IsValid()) << "the frame \"" << figure->spriteName << "\" has no picture";
  EXPECT_GT(figure->color.a, 0.f);
  engine::Rect box = engine::SpriteRenderer::BoundsOf(figure->corners);
  EXPECT_TRUE(box.Contains({at.x, at.y})) << "the figure is away from the view's centre";
  EXPECT_GT(box.width, 0.5f) << "the figure is drawn too small to see";
  EXPECT_LT(box.width, 3.f);

  // Every floor, wall or decoration on the player's cell is drawn before (behind) it.
  const int place = PlaceOf(body);
  for (auto* renderer : Gen()->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
    engine::Vector3 p = renderer->transform()->position();
    if (std::lround(p.x) != std::lround(at.x) || std::lround(p.y) != std::lround(at.y)) continue;
    int other = PlaceOf(renderer);
    if (other >= 0) {
      EXPECT_LT(other, place) << renderer->gameObject()->name() << " covers the player";
    }
  }
}

// The player stands on the floor's start point: whichever way it faces, and after the hit
// shakes and the fight's end have put its body back, its figure is drawn over the point's
// picture, which shares its row's drawing order.
TEST_F(FloorLookTest, ThePlayerIsDrawnOverTheStartPointInEveryFacing) {
  SavePoint* start = Gen()->startSavePoint.Get();
  ASSERT_TRUE(start && start->mapItemRenderer);
  ASSERT_EQ(Cell(start), Cell(bp));
  const std::vector<std::pair<const char*, void (BattlePlayerController::*)(bool)>> facings = {
      {"up", &BattlePlayerController::TowardsUp},
      {"down", &BattlePlayerController::TowardsDown},
      {"left", &BattlePlayerController::TowardsLeft},
      {"right", &BattlePlayerController::TowardsRight}};
  for (const auto& [name, turn] : facings) {
    SCOPED_TRACE(name);
    (bp->*turn)(true);
    bp->PlayShakeAnim();
    StepSeconds(0.2);
    bp->PlayShakeAnim();
    Step();
    bp->StopRoutinesWhenFightEnd();
    StepSeconds(0.1);
    const int point = PlaceOf(start->mapItemRenderer.Get()), figure = PlaceOf(bp->armatureCom());
    ASSERT_GE(point, 0);
    ASSERT_GE(figure, 0);
    EXPECT_LT(point, figure) << "the start point covers the player";
  }
}

// Figures sort by row: a step down draws in the lower row from its start, and a walker
// ends in the row it reached, in front of the rows above and behind those below.
TEST_F(FloorLookTest, WalkersDrawInTheRowTheyStepInto) {
  // The player stands on a free cell with a free cell below it.
  const auto& grid = Gen()->mapWalkableInfoArray;
  int x = -1, y = -1;
  for (int cx = 1; cx + 1 < Gen()->columns && x < 0; ++cx)
    for (int cy = 2; cy + 1 < Gen()->rows && x < 0; ++cy)
      if (grid[cx][cy] == 1 && grid[cx][cy - 1] == 1) x = cx, y = cy;
  ASSERT_GE(x, 0) << "no two free cells one above the other";
  const engine::Vector3 here{static_cast<float>(x), static_cast<float>(y), 0};
  bp->transform()->SetPosition(here);
  bp->singleMoveEndPos = bp->moveDestination = here;
  const engine::Vector3 target{here.x, here.y - 1, 0};
  ASSERT_TRUE(bp->MoveToPosition(target, grid));
  Step();
  EXPECT_EQ(bp->armatureCom()->sortingOrder, 1 - y) << "in front of the row it steps into";
  EXPECT_TRUE(StepUntil([&] { return !bp->inSingleMoving; }, 2));
  EXPECT_EQ(bp->armatureCom()->sortingOrder, 1 - y);

  // A monster moved two rows down, then one up, from a cell with two free cells below it
  // in another column than the player's (held still: a wander would take the walk over).
  MapMonster* monster = Gen()->allMonstersInMap.empty() ? nullptr : Gen()->allMonstersInMap[0].Get();
  ASSERT_NE(monster, nullptr);
  engine::Armature* figure = monster->baCtr() ? monster->baCtr()->armatureCom() : nullptr;
  ASSERT_NE(figure, nullptr);
  QuietMonsters();
  ClearFragmentsAndDiary();
  auto open = [&](int cx, int cy) { return grid[cx][cy] == 1 && Gen()->mapWalkableEventInfoArray[cx][cy] == 0; };
  int mx = -1, my = -1;
  for (int cx = 1; cx + 1 < Gen()->columns && mx < 0; ++cx)
    for (int cy = 3; cy + 1 < Gen()->rows && mx < 0; ++cy)
      if (cx != x && open(cx, cy) && open(cx, cy - 1) && open(cx, cy - 2)) mx = cx, my = cy;
  ASSERT_GE(mx, 0) << "no three free cells one above the other";
  Gen()->SetWalkerCell(monster->moveDestination, 1, 0);
  const engine::Vector3 from{static_cast<float>(mx), static_cast<float>(my), 0};
  monster->transform()->SetPosition(from);
  monster->moveOrigin = monster->moveDestination = from;
  Gen()->SetWalkerCell(from, 5, 1);
  int arrived = 0;
  monster->WalkToPosition({from.x, from.y - 2, 0}, [&] { ++arrived; }, false);
  Step();
  EXPECT_EQ(figure->sortingOrder, -static_cast<int>(std::lround(from.y)) + 2) << "in front of the row it steps into";
  EXPECT_TRUE(StepUntil([&] { return arrived == 1; }, 5));
  monster->WalkToPosition({from.x, from.y - 1, 0}, [&] { ++arrived; }, false);
  Step();
  EXPECT_EQ(figure->sortingOrder, -static_cast<int>(std::lround(from.y)) + 2) << "still in the lower row while leaving it";
  EXPECT_TRUE(StepUntil([&] { return arrived == 2; }, 5));
  EXPECT_EQ(figure->sortingOrder, -static_cast<int>(std::lround(from.y)) + 1);
}

// Letter fragments lie on the map as map pictures: a dungeon tile at the map's 32 pixels a
// cell, drawn in its own colours, not a mini-map marker blown up to a cell.
TEST_F(FloorLookTest, LetterFragmentsLieOnTheMapAsTilePictures) {
  auto fragments = Gen()->characterFragmentContainer->gameObject()->GetComponentsInChildren<CharacterFragment>();
  ASSERT_FALSE(fragments.empty()) << "floor 0 scatters the letters of its spell word";
  for (CharacterFragment* fragment : fragments) {
    SCOPED_TRACE(fragment->character);
    auto* image = fragment->fragmentTrans ? fragment->fragmentTrans->GetComponent<engine::SpriteRenderer>() : nullptr;
    ASSERT_TRUE(image && image->sprite && image->sprite->IsValid()) << "the fragment has no picture";
    EXPECT_EQ(image->sprite->pixelsPerUnit, 32);
    EXPECT_LE(image->sprite->rect.width, 32);
    EXPECT_GE(image->sprite->rect.width, 16) << "too small to see on its cell";
    EXPECT_EQ(image->color, engine::Color::white());
  }
}

TEST_F(FloorLookTest, AnEffectOfTheShippedSetPlaysOverThePlayerAndGoesBackToThePool) {
  bool ended = false;
  bp->SetEffectAnim(CommonData::levelUpEffectName, [&] { ended = true; }, 1, 0, false);
  EffectAnim* effect = nullptr;
  for (auto* e : bp->effectAnimContainer->gameObject()->GetComponentsInChildren<EffectAnim>())
    if (e->effectName == CommonData::levelUpEffectName) effect = e;
  ASSERT_NE(effect, nullptr) << "no template of the effect in the data set";
  ASSERT_TRUE(effect->effectCom);
  Step();
  const engine::DrawItem* drawn = ItemOf(effect->effectCom.Get());
  ASSERT_TRUE(drawn && drawn->sprite) << "the effect draws nothing";
  EXPECT_GT(PlaceOf(effect->effectCom.Get()), PlaceOf(bp->armatureCom())) << "the effect is behind the player";
  const engine::Vector3 at = bp->transform()->position();
  EXPECT_TRUE(engine::SpriteRenderer::BoundsOf(drawn->corners).Contains({at.x, at.y + 0.5f}));
  EXPECT_TRUE(StepUntil([&] { return ended; }, 3));
  EXPECT_FALSE(effect->gameObject()->activeSelf());
  EXPECT_EQ(effect->transform()->parent(), Gen()->effectAnimPool->transform());
}

}  // namespace
}  // namespace testing_support
