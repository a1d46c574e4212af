// A headless start of the game on the shipped data set, clocks stepped at 30 frames per
// second, until the home screen is shown and the data-update screen is gone. Budgets
// (CPU time): from a fresh install under 1 s, from an installed folder under 0.3 s.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "foundation/SceneBuilder.h"
#include "foundation/StaticReset.h"

namespace {

namespace fs = std::filesystem;

std::string MakeWritableFolder() {
  std::string pattern = (fs::temp_directory_path() / "quillmere-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

bool HomeShown() {
  engine::GameObject* home = engine::Find("HomeCanvas");
  auto* canvas = home ? home->GetComponent<engine::Canvas>() : nullptr;
  return canvas && canvas->enabled() && !engine::Find("UpdateDataCanvas");
}

// Boots one engine on the folder and runs it to the home screen; false when it never got there.
bool BootToHome(const std::string& writable) {
  Quillmere::ResetAllStatics();
  engine::EngineConfig config;
  config.readOnlyDataPath = QUILLMERE_DATA_DIR;
  config.writablePath = writable;
  engine::Engine game(config);
  Quillmere::SceneBuilder::Build(game);
  for (int frame = 0; frame < 30 * 30; ++frame) {
    game.Frame(1.0 / 30);
    if (HomeShown()) return true;
  }
  return false;
}

void BM_BootFromFreshInstall(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  for (auto _ : state) {
    state.PauseTiming();
    std::string writable = MakeWritableFolder();
    state.ResumeTiming();
    if (!BootToHome(writable)) state.SkipWithError("the home screen never opened");
    state.PauseTiming();
    std::error_code ec;
    fs::remove_all(writable, ec);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BootFromFreshInstall)->Unit(benchmark::kMillisecond);

void BM_BootFromInstalledFolder(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  std::string writable = MakeWritableFolder();
  if (!BootToHome(writable)) state.SkipWithError("the first start never reached home");
  for (auto _ : state)
    if (!BootToHome(writable)) state.SkipWithError("the home screen never opened");
  std::error_code ec;
  fs::remove_all(writable, ec);
}
BENCHMARK(BM_BootFromInstalledFolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
