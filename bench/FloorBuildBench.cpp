// Building a 40 x 40 floor with 100 events from its level file, the pools warm from the
// build before and the word table left as it is between builds (its lowest tier large
// enough that no raise happens); and grid paths across an open 50 x 50 floor and through
// a 50 x 50 maze; and the write of 100 answered words. Budgets (CPU time): the build under
// 10 ms (3 ms aimed at), a path under 0.2 ms, the word write under 10 ms (3 ms aimed at).
#include <benchmark/benchmark.h>

#include "bench/BenchFloor.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "explore/ExploreManager.h"
#include "explore/NavigationHelper.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/StaticReset.h"
#include "foundation/UIManager.h"
#include "words/PronounceManager.h"
#include "model/Player.h"

namespace {

namespace fs = std::filesystem;
using Quillmere::NavigationHelper;

using bench_floor::FloorWithEvents;
using bench_floor::HomeShown;

void BM_BuildFloor40x40With100Events(benchmark::State& state) {
  bench_floor::BootedGame booted;
  engine::Engine& game = booted.game();
  Quillmere::ExploreManager* em = booted.EnterFloor();
  if (!em) {
    state.SkipWithError("no exploration package");
    return;
  }
  em->SetUpExploreView(Quillmere::MapSetUpFrom::LastLevel);  // warms the pools and the caches
  game.Frame(1.0 / 30);
  for (auto _ : state) {
    if (!em->newMapGenerator->SetUpMap(Quillmere::MapSetUpFrom::LastLevel)) state.SkipWithError("not built");
    state.PauseTiming();
    game.Frame(1.0 / 30);
    // What entering a floor clears before its build, so builds do not pile up words.
    em->floorWordList.clear();
    if (Quillmere::GameManager* gm = Quillmere::GameManager::Instance(); gm && gm->pronounceManager)
      gm->pronounceManager->ClearPronunciationCache();
    state.ResumeTiming();
  }
  state.counters["events"] = static_cast<double>(em->newMapGenerator->mapEventsContainer->gameObject()->childCount() +
                                                 em->newMapGenerator->allMonstersInMap.size() +
                                                 em->newMapGenerator->allNPCsInMap.size());
}
BENCHMARK(BM_BuildFloor40x40With100Events)->Unit(benchmark::kMillisecond);

// Writing 100 answered words to the word table in one transaction. Budget (CPU time):
// under 10 ms (3 ms aimed at).
void BM_WriteHundredAnsweredWords(benchmark::State& state) {
  bench_floor::BootedGame booted;
  Quillmere::ExploreManager* em = booted.EnterFloor(false);
  if (!em) {
    state.SkipWithError("no exploration package");
    return;
  }
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++round;
    for (int id = 1; id <= 100; ++id) {
      Quillmere::VyrWord word;
      word.wordId = id;
      auto shared = em->FloorWord(word);
      shared->learnedTimes = round;
      em->RecordWord(shared, id % 3 != 0);
    }
    state.ResumeTiming();
    if (!em->UpdateWordDataBase()) state.SkipWithError("not written");
  }
}
BENCHMARK(BM_WriteHundredAnsweredWords)->Unit(benchmark::kMillisecond);

NavigationHelper::Grid OpenGrid() { return NavigationHelper::Grid(50, std::vector<int>(50, 1)); }

// Corridors of one cell between walls, joined at alternate ends: the way winds through
// every row.
NavigationHelper::Grid Maze() {
  NavigationHelper::Grid grid = OpenGrid();
  for (int y = 1; y < 50; y += 2)
    for (int x = 0; x < 50; ++x) grid[x][y] = -1;
  for (int y = 1; y < 50; y += 2) grid[(y / 2) % 2 == 0 ? 49 : 0][y] = 1;
  return grid;
}

void PathBench(benchmark::State& state, const NavigationHelper::Grid& grid, engine::Vector3 from, engine::Vector3 to) {
  NavigationHelper helper;
  size_t length = 0;
  for (auto _ : state) {
    length = helper.FindPath(from, to, grid).size();
    benchmark::DoNotOptimize(length);
  }
  if (length == 0) state.SkipWithError("no path");
  state.counters["cells"] = static_cast<double>(length);
}

void BM_FindPathAcrossOpen50x50(benchmark::State& state) { PathBench(state, OpenGrid(), {0, 0, 0}, {49, 49, 0}); }
BENCHMARK(BM_FindPathAcrossOpen50x50)->Unit(benchmark::kMicrosecond);

void BM_FindPathThroughMaze50x50(benchmark::State& state) { PathBench(state, Maze(), {0, 0, 0}, {0, 48, 0}); }
BENCHMARK(BM_FindPathThroughMaze50x50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
