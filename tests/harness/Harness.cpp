/*
 * Gives each test its own engine and resets the shared log, random source and font metrics. The
 * engine is created last and destroyed first, so it lives inside the log capture. UseScreen builds
 * a new engine, so call it before making objects.
 */
#include "tests/harness/Harness.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/FontMetrics.h"

namespace testing_support {

void EngineTest::SetUp() {
  engine::Log::SetEnabled(false);
  engine::Log::StartCapture();
  engine::Random::SetSource(nullptr);
  engine_ = std::make_unique<engine::Engine>(config_);
}

void EngineTest::TearDown() {
  engine_.reset();
  engine::FontMetrics::Install(nullptr);  // a test that installed real metrics leaves none behind
  engine::Log::StopCapture();
  engine::Random::SetSource(nullptr);
}

void EngineTest::UseScreen(int width, int height) {
  engine_.reset();
  config_.screenWidth = width;
  config_.screenHeight = height;
  engine_ = std::make_unique<engine::Engine>(config_);
}

void EngineTest::Step(double dt, int frames) {
  for (int i = 0; i < frames; ++i) engine_->Frame(dt);
}

void EngineTest::StepSeconds(double seconds, double dt) {
  // The 1e-9 tolerance stops rounding in summed frame times from costing an extra frame.
  double start = engine_->clock().realtimeSinceStartup;
  while (engine_->clock().realtimeSinceStartup - start < seconds - 1e-9) engine_->Frame(dt);
}

}  // namespace testing_support
