#pragma once
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "explore/Exit.h"
#include "explore/MapMonster.h"
#include "explore/NavigationHelper.h"
#include "explore_ui/EnterExitHUD.h"
#include "explore_ui/ExploreUICotroller.h"
#include "model/Player.h"
#include "tests/explore/FloorFixture.h"
#include "tests/harness/Touch.h"

namespace testing_support {

// The game played from home on the real data set, the floor order seeded to a level file
// whose monsters and stairs are in the open. The finger and the clock are virtual: headless
// taps and steps here, mouse clicks and window frames in the desktop window, so both play
// the same journey.
class FloorJourneyTest : public FloorTest {
 protected:
  virtual void TapScreen(engine::Vector2 screenPoint) { Tap(screenPoint); }
  virtual bool RunUntil(const std::function<bool()>& condition, double seconds) { return StepUntil(condition, seconds); }
  // A picture of the moment, where the screen is drawn.
  virtual void Snapshot(const std::string&) {}

  void RunFor(double seconds) { RunUntil([] { return false; }, seconds); }
  void TapAtWorld(engine::Vector3 worldPoint) { TapScreen(WorldToScreen(worldPoint)); }
  bool TapButton(engine::Button* button) {
    auto* rt = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt || !button->gameObject()->activeInHierarchy()) return false;
    TapScreen(rt->worldRect().center());
    return true;
  }
  static Quillmere::BattlePlayerController* Bp() { return Quillmere::ExploreManager::Instance()->battlePlayerCtr.Get(); }
  static engine::Vector3 Cell(engine::Component* c) {
    engine::Vector3 p = c->transform()->position();
    return {std::nearbyint(p.x), std::nearbyint(p.y), 0};
  }

  // The cells holding a map event other than a trap: the player's taps must not lead it
  // over one on the way.
  std::set<std::pair<int, int>> EventCells() {
    std::set<std::pair<int, int>> cells;
    for (Quillmere::MapEvent* e : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Quillmere::MapEvent>()) {
      if (Gen()->mapWalkableInfoArray[int(Cell(e).x)][int(Cell(e).y)] == 1) continue;  // traps
      cells.insert({int(Cell(e).x), int(Cell(e).y)});
    }
    for (auto& m : Gen()->allMonstersInMap)
      if (m) cells.insert({int(Cell(m.Get()).x), int(Cell(m.Get()).y)});
    return cells;
  }
  // The player's path to the target on the walk grid, when it passes no other event.
  bool CleanPathTo(engine::Vector3 target) {
    auto path = Bp()->navHelper->FindPath(Cell(Bp()), target, Gen()->mapWalkableInfoArray);
    if (path.empty()) return false;
    const auto events = EventCells();
    for (size_t i = 1; i + 1 < path.size(); ++i)
      if (events.count({int(std::nearbyint(path[i].x)), int(std::nearbyint(path[i].y))})) return false;
    return true;
  }
  Quillmere::Exit* NextExit() {
    for (Quillmere::Exit* e : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Quillmere::Exit>())
      if (e->exitType == Quillmere::ExitType::ToNextLevel) return e;
    return nullptr;
  }
  // A level file whose monsters and stairs the player reaches from its start over no door
  // or other event.
  int OpenLevelFile() {
    for (int mapIndex = 0; mapIndex < 49; ++mapIndex) {
      if (!Enter(0, mapIndex)) return -1;
      Quillmere::Exit* exit = NextExit();
      bool open = exit && exit->isOpen && !Gen()->allMonstersInMap.empty() && CleanPathTo(Cell(exit));
      for (auto& m : Gen()->allMonstersInMap) open = open && CleanPathTo(Cell(m.Get()));
      if (open) return mapIndex;
    }
    return -1;
  }
  static bool Ready() {
    Quillmere::ExploreManager* em = Quillmere::ExploreManager::Instance();
    return em && em->exploreSceneReady && engine::Time::timeScale() == 1;
  }

  // From home to floor 1: the explore button, a walk into each monster and its fight to a
  // win, the stairs and the query's enter button. The level file is found by the walk grid.
  void PlayFloorZeroFromHome(int& mapIndex) {
    mapIndex = OpenLevelFile();
    ASSERT_GE(mapIndex, 0) << "no level file with its monsters and stairs in the open";
    // Home again, as a player who left exploration: the floor is then entered a second time.
    Quillmere::ExploreManager::Instance()->QuitExploreScene();
    ASSERT_TRUE(RunUntil([] { return IsShown("HomeCanvas") && !Quillmere::ExploreManager::Instance(); }, 5));
    Quillmere::Player* player = Quillmere::Player::mainPlayer();
    player->currentLevelIndex = 0;
    player->InitializeMapIndex();  // the floor order of a new run, with floor 0 seeded
    player->mapIndexRecord.at(0) = mapIndex;
    SetFighter(*player, 5000, 400);
    Snapshot("home");
    SeedFloorDraws();
    ASSERT_TRUE(TapHomeExploreButton());
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 10));
    ASSERT_EQ(player->GetMapIndex(), mapIndex);
    ClearFragmentsAndDiary();
    Snapshot("floor0");
    const int defeatedBefore = player->totaldefeatMonsterCount;
    const size_t monsters = Gen()->allMonstersInMap.size();

    // Each monster in turn: a tap on it walks the player there, into the fight, to a win.
    for (int round = 0; !Gen()->allMonstersInMap.empty() && round < 40; ++round) {
      Quillmere::MapMonster* target = nullptr;
      for (auto& m : Gen()->allMonstersInMap)
        if (m && !m->baCtr()->isDead && CleanPathTo(Cell(m.Get()))) target = m.Get();
      if (!target) {
        RunFor(1);  // a wanderer in the way moves on
        continue;
      }
      TapAtWorld(target->transform()->position());
      // A wanderer may step off the tapped cell before the player gets there: then it is
      // tapped again where it stands.
      if (!RunUntil([&] { return Bp()->isInFight; }, 8)) continue;
      RunFor(0.5);
      Snapshot("fight" + std::to_string(round));
      ASSERT_TRUE(RunUntil([&] { return !Bp()->isInFight && !Bp()->isInEvent && Ready(); }, 30));
      ASSERT_GT(player->health(), 0);
    }
    ASSERT_TRUE(Gen()->allMonstersInMap.empty()) << "each monster met and beaten";
    EXPECT_EQ(player->totaldefeatMonsterCount, defeatedBefore + static_cast<int>(monsters));
    RunFor(1.5);  // the last death animation

    // The stairs: the walk, the query, its enter button, the next floor.
    Quillmere::Exit* exit = NextExit();
    ASSERT_TRUE(exit);
    TapAtWorld(exit->transform()->position());
    Quillmere::EnterExitHUD* query = Quillmere::ExploreManager::Instance()->expUICtr->enterExitHUD.Get();
    ASSERT_TRUE(query);
    ASSERT_TRUE(RunUntil([&] { return query->enterButton && query->enterButton->gameObject()->activeInHierarchy(); }, 20));
    RunFor(0.5);
    Snapshot("exit-query");
    ASSERT_TRUE(TapButton(query->enterButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return player->currentLevelIndex == 1 && Ready(); }, 10));
    EXPECT_EQ(player->maxUnlockLevelIndex, 1);
    RunFor(0.5);
    Snapshot("floor1");
  }
  bool TapHomeExploreButton() {
    engine::GameObject* button = engine::Find("CanvasContainer/HomeCanvas/ExploreButton");
    return TapButton(button ? button->GetComponent<engine::Button>() : nullptr);
  }
};

}  // namespace testing_support
