// One headless frame of a busy scene: 1,000 objects, 200 running routines,
// 100 tweens and 50 trigger colliders. Budget: under 0.5 ms per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/TweenShortcuts.h"

namespace {

using namespace engine;

// Turns its transform by one unit of rotation every frame, so all 900 items, the trigger boxes
// among them, have changed whenever a frame is measured.
class Spinner : public Component {
  ENGINE_COMPONENT(Spinner)
 public:
  void Update() override { transform()->SetLocalRotation(transform()->localRotation() + 1); }
};

// Holds the counter by reference, so the caller's int has to stay alive for as long as this
// routine can be resumed.
Routine Ticker(int& counter) {
  for (;;) {
    ++counter;
    co_await NextFrame{};
  }
}

Routine Waiter() {
  for (;;) co_await WaitForSeconds(0.5f);
}

void BuildScene(Engine& e, int& counter) {
  Scene& s = e.scene();
  // Each pass makes one group and nine items, 100 x 10 = 1,000 objects. Items 0 and 1 carry a
  // routine each (200), the group carries the tween (100), and item 2 carries a box in the first
  // 50 rows.
  for (int i = 0; i < 100; ++i) {
    GameObject* group = s.CreateGameObject("Group" + std::to_string(i));
    DoLocalMoveX(group->transform(), 5, 1)->SetLoops(-1, LoopType::Yoyo);
    for (int j = 0; j < 9; ++j) {
      GameObject* go = s.CreateGameObject("Item" + std::to_string(j), group);
      go->transform()->SetLocalPosition({static_cast<float>(j), static_cast<float>(i), 0});
      auto* spin = go->AddComponent<Spinner>();
      if (j < 2) StartRoutine(spin, j == 0 ? Ticker(counter) : Waiter());
      // Spinning triggers, one per row for half the rows; neighbouring rows overlap.
      if (j == 2 && i < 50) {
        auto* box = go->AddComponent<BoxCollider2D>();
        // Rows stand 1 apart and a box reaches 0.75 from its centre, so unturned neighbours
        // overlap by 0.5.
        box->size = {1.5f, 1.5f};
        box->isTrigger = true;
      }
    }
  }
}

void BM_Frame(benchmark::State& state) {
  Log::SetEnabled(false);
  Engine e;
  int counter = 0;
  BuildScene(e, counter);
  for (auto _ : state) e.Frame(1.0 / 30);
  benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
