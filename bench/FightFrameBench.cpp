// One headless frame of a floor in a fight: the 40 x 40 floor with its 100 events built
// from its level file on the shipped data set, the player and one of the floor's monsters
// fighting (both too strong to fall), their role animations, hurt texts and effects
// playing. Budget (CPU time): under 0.5 ms.
#include <benchmark/benchmark.h>

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "bench/BenchFloor.h"
#include "engine/core/Log.h"
#include "explore/MapMonster.h"
#include "model/Monster.h"

namespace {

namespace fs = std::filesystem;

void Endless(Quillmere::Agent& agent) {
  agent.originalMaxHealth = 1000000000;
  agent.ResetBattleAgentProperties(true);
}

void BM_FrameOfAFloorInAFight(benchmark::State& state) {
  bench_floor::BootedGame booted;
  engine::Engine& game = booted.game();
  Quillmere::ExploreManager* em = booted.EnterFloor();
  Quillmere::Player* player = Quillmere::Player::mainPlayer();
  if (!em) {
    state.SkipWithError("no exploration package");
    return;
  }
  em->SetUpExploreView(Quillmere::MapSetUpFrom::LastLevel);
  game.Frame(1.0 / 30);
  Quillmere::MapMonster* monster = nullptr;
  for (auto& m : em->newMapGenerator->allMonstersInMap)
    if (m) monster = m.Get();
  if (!monster || !em->battlePlayerCtr) {
    state.SkipWithError("no monster on the floor");
    return;
  }
  Endless(*player);
  player->originalAttack = 5;
  player->ResetBattleAgentProperties(true);
  auto* monsterAgent = monster->GetComponent<Quillmere::Monster>();
  Endless(*monsterAgent);
  monsterAgent->originalAttack = 5;
  monsterAgent->SetAttackInterval(0.5f);
  monsterAgent->ResetBattleAgentProperties(true);
  em->battlePlayerCtr->TowardsRight(true);
  em->EnterFight(monster->transform());
  em->PlayerAndMonsterStartFight();
  for (int frame = 0; frame < 60; ++frame) game.Frame(1.0 / 30);
  for (auto _ : state) game.Frame(1.0 / 30);
  if (!em->battlePlayerCtr->isInFight) state.SkipWithError("the fight ended");
  state.counters["monsterHealthLost"] = static_cast<double>(monsterAgent->maxHealth() - monsterAgent->health());
}
BENCHMARK(BM_FrameOfAFloorInAFight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
