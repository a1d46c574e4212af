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
  engine::Log::SetEnabled(false);
  Quillmere::ResetAllStatics();
  std::string pattern = (fs::temp_directory_path() / "quillmere-bench-XXXXXX").string();
  std::string writable = mkdtemp(pattern.data()) ? pattern : std::string();
  engine::EngineConfig config;
  config.readOnlyDataPath = QUILLMERE_DATA_DIR;
  config.writablePath = writable;
  engine::Engine game(config);
  Quillmere::SceneBuilder::Build(game);
  for (int frame = 0; frame < 30 * 30 && !bench_floor::HomeShown(); ++frame) game.Frame(1.0 / 30);
  std::ofstream(writable + "/Data/MapData/Level_0.json") << bench_floor::FloorWithEvents();
  Quillmere::Player* player = Quillmere::Player::mainPlayer();
  player->InitializeMapIndex();
  player->mapIndexRecord[0] = 0;
  player->currentLevelIndex = 0;
  Quillmere::GameManager::Instance()->UIManager->SetUpCanvasWith(Quillmere::CommonData::exploreSceneBundleName,
                                                                 "ExploreCanvas", nullptr, true, false, true);
  Quillmere::ExploreManager* em = Quillmere::ExploreManager::Instance();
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
  std::error_code ec;
  fs::remove_all(writable, ec);
}
BENCHMARK(BM_FrameOfAFloorInAFight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
