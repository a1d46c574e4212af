#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"
#include "explore/MapMonster.h"
#include "explore/NewMapGenerator.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/UIManager.h"
#include "model/Agent.h"
#include "model/Player.h"
#include "tests/explore/FloorDraws.h"
#include "tests/game_harness/ScenarioHarness.h"

namespace testing_support {

// Floors built by the real game on the shipped data set: boots to home, loads the
// exploration package and enters a floor whose level file the test chooses by seeding
// the run's floor order.
//
// Where a floor's draws put things (its letters, its diary page, the puzzle doors, the
// monsters' words and wandering) is no test's business unless the test says so:
// - each build draws from a fresh source of one seed (SeedFloorDraws, FloorDraws.h), so the
//   floor is the same whatever the test drew before it;
// - a walk that is about other events first puts the letters and the page away
//   (ClearFragmentsAndDiary) and stills the monsters (QuietMonsters): a page walked over
//   opens a panel that holds the player, letters take cells a walk, a fight position or a
//   wanderer would use, and a wanderer that stepped into a corridor blocks it or starts a
//   fight.
class FloorTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    ASSERT_TRUE(BootToHome());
  }

  // Loads the exploration package (once) and builds floor `floor` from level file `mapIndex`.
  Quillmere::ExploreManager* Enter(int floor, int mapIndex,
                                   Quillmere::MapSetUpFrom from = Quillmere::MapSetUpFrom::LastLevel) {
    Quillmere::Player* player = Quillmere::Player::mainPlayer();
    player->InitializeMapIndex();
    player->mapIndexRecord[floor] = mapIndex;
    player->currentLevelIndex = floor;
    if (!Quillmere::ExploreManager::Instance())
      Quillmere::GameManager::Instance()->UIManager->SetUpCanvasWith(Quillmere::CommonData::exploreSceneBundleName,
                                                                     "ExploreCanvas", nullptr, true, false, true);
    Quillmere::ExploreManager* em = Quillmere::ExploreManager::Instance();
    SeedFloorDraws();
    if (em) em->SetUpExploreView(from);
    return em;
  }
  Quillmere::NewMapGenerator* Gen() {
    Quillmere::ExploreManager* em = Quillmere::ExploreManager::Instance();
    return em ? em->newMapGenerator.Get() : nullptr;
  }
  // The placed map events of a kind.
  template <class Kind>
  int EventsOf() {
    return static_cast<int>(Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Kind>().size());
  }
  // The floor's monsters stand still where they are and sense nothing, for walks that are
  // about other events.
  void QuietMonsters() {
    for (auto& m : Gen()->allMonstersInMap) {
      if (!m) continue;
      m->movableDistance = -1;
      m->StopMoveImmidiately();
      m->HideAllAlertAreas();
    }
  }
  void ClearFragmentsAndDiary() { testing_support::ClearFragmentsAndDiary(*Gen()); }
  // Gives an agent plain fight values: no armour, resistance or dodge, full health.
  static void SetFighter(Quillmere::Agent& agent, int health, int attack) {
    agent.originalMaxHealth = health;
    agent.originalAttack = attack;
    agent.originalArmor = agent.originalMagicResist = 0;
    agent.originalDodge = 0;
    agent.ResetBattleAgentProperties(true);
  }
  // Warnings and errors logged, but the skill templates' package, which the data set
  // does not ship before the fights are built.
  static std::vector<std::string> ErrorsLogged() {
    std::vector<std::string> out;
    for (const engine::LogEntry& e : engine::Log::Captured())
      if (e.level != engine::LogLevel::Info && e.message.find("\"skills/skills\"") == std::string::npos)
        out.push_back(e.message);
    return out;
  }
};

// The player standing on floor 0 built from level file 3 of the shipped data set, one
// frame after the build.
class PlayerOnFloorTest : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    em = Enter(0, 3);
    ASSERT_TRUE(em && em->exploreSceneReady);
    bp = em->battlePlayerCtr.Get();
    ASSERT_TRUE(bp && bp->armatureCom());
    Step();
  }
  Quillmere::ExploreManager* em = nullptr;
  Quillmere::BattlePlayerController* bp = nullptr;
};

}  // namespace testing_support
