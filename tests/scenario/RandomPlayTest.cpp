// Minutes of play by random taps: mostly at the floor's events and monsters or at cells
// nearby, sometimes at whatever button shows, with the game's own random draws seeded per
// run. One test starts from home on a new player's floor 0; the other from a saved player
// deep in the castle, weak or strong, whose taps also answer the word panels. However the
// taps fall, no fight stalls, the player is never held for good and nothing but the
// screens the data set does not ship logs an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "battle/BattlePlayerController.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "explore/ExploreManager.h"
#include "explore/MapEvent.h"
#include "explore/NewMapGenerator.h"
#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "foundation/PersistDataManager.h"
#include "model/Agent.h"
#include "model/Equipment.h"
#include "model/Item.h"
#include "model/Player.h"
#include "tests/game_harness/ScenarioHarness.h"
#include "tests/harness/Touch.h"
#include "words/WordPanelScript.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// How the random finger plays. A hasty one taps again before a walk has ended, so it seldom
// gets far; a patient one mostly lets a walk end and answers the word panels itself, right
// or wrong, by queueing answers now and then beside its taps on their choices.
struct PlayStyle {
  bool patient = false;
};

// What one run did.
struct RunTally {
  int fights = 0, deaths = 0, floorChanges = 0, deepest = 0;
};

class RandomPlayTest : public ScenarioTest {
 protected:
  static constexpr double kTapEvery = 0.4, kLongestHold = 120, kLongestStandstill = 20;

  // Taps for `minutes` of game time and checks after each tap that no fight stands still
  // and nothing holds the player for good; false, with the failure added, once one does.
  bool PlayRandomly(std::mt19937& taps, double minutes, PlayStyle style, RunTally& tally) {
    double held = 0, standstill = 0;
    int lastHealths = -1, lastFloor = Player::mainPlayer()->currentLevelIndex;
    bool wasFighting = false, wasDead = false;
    tally.deepest = std::max(tally.deepest, lastFloor);
    for (double t = 0; t < minutes * 60; t += kTapEvery) {
      RandomTap(taps, style);
      StepSeconds(kTapEvery);
      ExploreManager* em = ExploreManager::Instance();
      BattlePlayerController* bp = em && em->exploreSceneReady ? em->battlePlayerCtr.Get() : nullptr;
      held = bp && bp->isInEvent && !bp->isInFight ? held + kTapEvery : 0;
      if (held >= kLongestHold) {
        ADD_FAILURE() << "the player is held and no tap frees it, at " << t << " s, " << WhatShows();
        return false;
      }
      // In a running fight, some side's health changes within seconds.
      const bool fighting = bp && bp->isInFight && bp->enemy && bp->enemy->agent && engine::Time::timeScale() > 0;
      if (fighting) {
        const int healths = Player::mainPlayer()->health() * 100003 + bp->enemy->agent->health();
        standstill = healths == lastHealths ? standstill + kTapEvery : 0;
        lastHealths = healths;
        if (standstill >= kLongestStandstill) {
          ADD_FAILURE() << "the fight stands still, at " << t << " s, " << WhatShows();
          return false;
        }
      } else {
        standstill = 0;
        lastHealths = -1;
      }
      tally.fights += fighting && !wasFighting;
      wasFighting = fighting;
      const bool dead = bp && bp->isDead;
      tally.deaths += dead && !wasDead;
      wasDead = dead;
      const int floor = Player::mainPlayer()->currentLevelIndex;
      tally.floorChanges += floor != lastFloor;
      tally.deepest = std::max(tally.deepest, floor);
      lastFloor = floor;
      if (!em && IsShown("HomeCanvas") && !engine::Find("UpdateDataCanvas")) TapHomeExploreButton();
    }
    return true;
  }

  static void TapHomeExploreButton() { TapUI("CanvasContainer/HomeCanvas/ExploreButton"); }

  // Starts the game (again, as after a kill, once it has run) and waits for home.
  bool StartToHome() {
    if (!booted_) return booted_ = BootToHome();
    Restart();  // boots the new engine itself
    return StepUntil([] { return IsShown("HomeCanvas") && !engine::Find("UpdateDataCanvas"); });
  }
  // Checks a run's errors and forgets them for the next run.
  static void ExpectNoErrorsAndForget() {
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    engine::Log::ClearCaptured();
  }

  // Errors, but those of the screens whose packages the data set does not ship yet.
  static std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const engine::LogEntry& e : engine::Log::Captured())
      if (e.level == engine::LogLevel::Error && e.message.find("no package at") == std::string::npos &&
          e.message.find("holds no object named") == std::string::npos)
        out.push_back(e.message);
    return out;
  }

 private:
  bool booted_ = false;

  // The event the player last entered and the buttons that show, for a failure's message.
  static std::string WhatShows() {
    std::string out = "floor " + std::to_string(Player::mainPlayer()->currentLevelIndex);
    ExploreManager* em = ExploreManager::Instance();
    if (em && em->currentEnteredMapEvent) out += ", entered " + em->currentEnteredMapEvent->gameObject()->name();
    out += ", buttons:";
    for (engine::Button* b : ButtonsShown()) out += " " + b->gameObject()->name();
    return out;
  }

  static std::vector<engine::Button*> ButtonsShown() {
    std::vector<engine::Button*> out;
    engine::GameObject* container = engine::Find("CanvasContainer");
    if (!container) return out;
    for (engine::Button* b : container->GetComponentsInChildren<engine::Button>())
      if (b->interactable() && b->gameObject()->activeInHierarchy() && b->GetComponent<engine::RectTransform>())
        out.push_back(b);
    return out;
  }

  void RandomTap(std::mt19937& taps, PlayStyle style) {
    ExploreManager* em = ExploreManager::Instance();
    const int roll = std::uniform_int_distribution<int>(0, 9)(taps);
    if (style.patient && !WordPanelScript::HasAnswer() && roll < 2)
      WordPanelScript::Push(std::uniform_int_distribution<int>(0, 2)(taps) > 0);
    // While something holds the player, taps on the map do nothing: tap what shows.
    const bool held = em && em->battlePlayerCtr && em->battlePlayerCtr->isInEvent;
    if (em && em->exploreSceneReady && em->newMapGenerator && roll < 8 && !held) {
      BattlePlayerController* bp = em->battlePlayerCtr.Get();
      if (style.patient && (bp->isInMoving() || !bp->pathPosList.empty()) && roll < 7) return;
      std::vector<engine::Vector3> targets;
      for (MapEvent* e : em->newMapGenerator->gameObject()->GetComponentsInChildren<MapEvent>())
        targets.push_back(e->transform()->position());
      engine::Vector3 at = bp->transform()->position();
      if (roll < 5 && !targets.empty()) {
        at = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(taps)];
      } else {
        std::uniform_int_distribution<int> near(-5, 5);
        at = {std::round(at.x) + near(taps), std::round(at.y) + near(taps), 0};
      }
      TapWorld({std::round(at.x), std::round(at.y), 0});
      return;
    }
    std::vector<engine::Button*> buttons = ButtonsShown();
    if (buttons.empty()) return;
    engine::Button* b = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(taps)];
    Tap(b->GetComponent<engine::RectTransform>()->worldRect().center());
  }
};

TEST_F(RandomPlayTest, RandomTapsNeverStallAFightStrandThePlayerOrLogAnError) {
  constexpr double kMinutes = 10;
#if defined(__SANITIZE_ADDRESS__)
  const std::vector<uint32_t> seeds = {1u, 12u};  // a sanitised build runs ten times slower
#else
  const std::vector<uint32_t> seeds = {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u};
#endif
  for (uint32_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    engine::Random::SetSource(std::make_unique<engine::SeededRandom>(seed));
    std::mt19937 taps(seed);
    ASSERT_TRUE(StartToHome());
    Player::mainPlayer()->isNewPlayer = false;
    RunTally tally;
    if (!PlayRandomly(taps, kMinutes, {}, tally)) continue;
    const Player& player = *Player::mainPlayer();
    std::printf("seed %u: %d fights, floor %d, %d defeated, level %d\n", seed, tally.fights, player.currentLevelIndex,
                player.totaldefeatMonsterCount, player.agentLevel);
    ExpectNoErrorsAndForget();
  }
}

// A run from deep in the castle: the floor, and whether the player climbed there well armed.
struct DeepStart {
  uint32_t seed;
  int floor;
  bool strong;
};

class DeepRandomPlayTest : public RandomPlayTest {
 protected:
  // Seeds spread over the floors 1 to 50; two of three players are strong.
  static DeepStart StartOf(uint32_t seed) { return {seed, 1 + static_cast<int>(seed * 37 % 50), seed % 3 != 0}; }

  // The progress a player who climbed to the floor would have saved: the levels its fights
  // paid, its gold, a few learned skills and, when strong, a piece of the floor's grade in
  // every slot. Weak players stay at a third of the levels with a single skill.
  static void ClimbTo(Player& player, DeepStart start) {
    player.isNewPlayer = false;
    player.needChooseDifficulty = false;
    player.currentLevelIndex = player.maxUnlockLevelIndex = start.floor;
    player.InitializeMapIndex();
    const int level = start.strong ? 2 + 2 * start.floor : 1 + start.floor / 3;
    while (player.agentLevel < level) {
      player.experience += player.upgradeExprience();
      player.LevelUpIfExperienceEnough();
    }
    player.totalGold = 40 * start.floor;
    const std::vector<int> skills = start.strong ? std::vector<int>{32, 16, 42} : std::vector<int>{13};
    for (int id : skills) player.LearnSkill(id);
    player.AddItem(Item::NewItemWith(300, 2), -1);
    if (!start.strong) return;
    const int grade = std::min(9, 1 + start.floor / 5);
    const EquipmentType types[] = {EquipmentType::Weapon, EquipmentType::Helmet, EquipmentType::Armor,
                                   EquipmentType::Glove, EquipmentType::Shoes, EquipmentType::Ring};
    for (EquipmentType type : types) {
      const auto& models = GameManager::Instance()->gameDataCenter->allEquipmentModels();
      auto model = std::find_if(models.begin(), models.end(), [&](const EquipmentModel& m) {
        return m.equipmentType == type && m.equipmentGrade == grade;
      });
      if (model == models.end()) continue;
      auto piece = std::dynamic_pointer_cast<Equipment>(Item::NewItemWith(model->itemId, 1));
      player.AddItem(piece, -1);
      player.EquipEquipment(piece, static_cast<int>(type));
    }
    player.ResetBattleAgentProperties(true);
  }
};

TEST_F(DeepRandomPlayTest, WeakAndStrongPlayersDeepInTheCastlePlayOnByRandomTaps) {
  constexpr double kMinutes = 10;
  std::vector<DeepStart> starts;
#if defined(__SANITIZE_ADDRESS__)
  const std::vector<uint32_t> seeds = {27u, 142u};  // a sanitised build runs ten times slower
#else
  // Floors 5 to 50, weak and strong: deaths, revivals from the save, stairs taken both
  // ways, and the last floor's stone and final exit.
  const std::vector<uint32_t> seeds = {3u, 8u, 13u, 15u, 27u, 35u, 57u, 142u};
#endif
  for (uint32_t seed : seeds) starts.push_back(StartOf(seed));
  for (const DeepStart& start : starts) {
    SCOPED_TRACE("seed " + std::to_string(start.seed) + ", floor " + std::to_string(start.floor) +
                 (start.strong ? ", strong" : ", weak"));
    engine::Random::SetSource(std::make_unique<engine::SeededRandom>(start.seed));
    std::mt19937 taps(start.seed);
    ASSERT_TRUE(StartToHome());
    GameManager::Instance()->persistDataManager->ResetPlayerDataToOriginal();
    ClimbTo(*Player::mainPlayer(), start);
    ASSERT_TRUE(GameManager::Instance()->persistDataManager->SaveCompletePlayerData());
    // The game starts again on that save and the floor is entered from home.
    ASSERT_TRUE(StartToHome());
    ASSERT_EQ(Player::mainPlayer()->currentLevelIndex, start.floor);
    TapHomeExploreButton();
    RunTally tally;
    if (!PlayRandomly(taps, kMinutes, {.patient = true}, tally)) continue;
    const Player& player = *Player::mainPlayer();
    std::printf("seed %u, floor %d, %s: %d fights, %d deaths, %d floor changes, deepest %d, now floor %d level %d\n",
                start.seed, start.floor, start.strong ? "strong" : "weak", tally.fights, tally.deaths,
                tally.floorChanges, tally.deepest, player.currentLevelIndex, player.agentLevel);
    ExpectNoErrorsAndForget();
  }
}

}  // namespace
}  // namespace testing_support
