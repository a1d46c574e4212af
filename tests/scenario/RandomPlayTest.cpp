// Minutes of play by random taps from home: mostly at the floor's events and monsters or
// at cells nearby, sometimes at whatever button shows, with the game's own random draws
// seeded per run. However the taps fall, no fight stalls, the player is never held for
// good and nothing but the screens the data set does not ship logs an error.
#include <gtest/gtest.h>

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
#include "model/Agent.h"
#include "model/Player.h"
#include "tests/game_harness/ScenarioHarness.h"
#include "tests/harness/Touch.h"

using namespace Quillmere;

namespace testing_support {
namespace {

class RandomPlayTest : public ScenarioTest {
 protected:
  static std::vector<engine::Button*> ButtonsShown() {
    std::vector<engine::Button*> out;
    engine::GameObject* container = engine::Find("CanvasContainer");
    if (!container) return out;
    for (engine::Button* b : container->GetComponentsInChildren<engine::Button>())
      if (b->interactable() && b->gameObject()->activeInHierarchy() && b->GetComponent<engine::RectTransform>())
        out.push_back(b);
    return out;
  }

  void RandomTap(std::mt19937& taps) {
    ExploreManager* em = ExploreManager::Instance();
    const int roll = std::uniform_int_distribution<int>(0, 9)(taps);
    // While something holds the player, taps on the map do nothing: tap what shows.
    const bool held = em && em->battlePlayerCtr && em->battlePlayerCtr->isInEvent;
    if (em && em->exploreSceneReady && em->newMapGenerator && roll < 8 && !held) {
      std::vector<engine::Vector3> targets;
      for (MapEvent* e : em->newMapGenerator->gameObject()->GetComponentsInChildren<MapEvent>())
        targets.push_back(e->transform()->position());
      engine::Vector3 at = em->battlePlayerCtr->transform()->position();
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

  // Errors, but those of the screens whose packages the data set does not ship yet.
  static std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const engine::LogEntry& e : engine::Log::Captured())
      if (e.level == engine::LogLevel::Error && e.message.find("no package at") == std::string::npos &&
          e.message.find("holds no object named") == std::string::npos)
        out.push_back(e.message);
    return out;
  }
};

TEST_F(RandomPlayTest, RandomTapsNeverStallAFightStrandThePlayerOrLogAnError) {
  constexpr double kMinutes = 10, kTapEvery = 0.4, kLongestHold = 120, kLongestStandstill = 20;
#if defined(__SANITIZE_ADDRESS__)
  const std::vector<uint32_t> seeds = {1u, 12u};  // a sanitised build runs ten times slower
#else
  const std::vector<uint32_t> seeds = {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u};
#endif
  bool first = true;
  for (uint32_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    engine::Random::SetSource(std::make_unique<engine::SeededRandom>(seed));
    std::mt19937 taps(seed);
    if (!first) Restart();
    first = false;
    ASSERT_TRUE(BootToHome());
    Player::mainPlayer()->isNewPlayer = false;
    double held = 0, standstill = 0;
    int lastHealths = -1, fights = 0;
    bool wasFighting = false;
    for (double t = 0; t < kMinutes * 60; t += kTapEvery) {
      RandomTap(taps);
      StepSeconds(kTapEvery);
      ExploreManager* em = ExploreManager::Instance();
      BattlePlayerController* bp = em && em->exploreSceneReady ? em->battlePlayerCtr.Get() : nullptr;
      held = bp && bp->isInEvent && !bp->isInFight ? held + kTapEvery : 0;
      ASSERT_LT(held, kLongestHold) << "the player is held and no tap frees it, at " << t << " s";
      // In a running fight, some side's health changes within seconds.
      const bool fighting = bp && bp->isInFight && bp->enemy && bp->enemy->agent && engine::Time::timeScale() > 0;
      if (fighting) {
        const int healths = Player::mainPlayer()->health() * 100003 + bp->enemy->agent->health();
        standstill = healths == lastHealths ? standstill + kTapEvery : 0;
        lastHealths = healths;
        ASSERT_LT(standstill, kLongestStandstill) << "the fight stands still, at " << t << " s";
      } else {
        standstill = 0;
        lastHealths = -1;
      }
      fights += fighting && !wasFighting;
      wasFighting = fighting;
      if (!em && IsShown("HomeCanvas") && !engine::Find("UpdateDataCanvas")) TapUI("CanvasContainer/HomeCanvas/ExploreButton");
    }
    const Player& player = *Player::mainPlayer();
    std::printf("seed %u: %d fights, floor %d, %d defeated, level %d\n", seed, fights, player.currentLevelIndex,
                player.totaldefeatMonsterCount, player.agentLevel);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace testing_support
