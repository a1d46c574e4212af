#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace testing_support {

// Base fixture: a fresh engine, scene, random source and log capture for each test,
// with time stepped exactly.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Recreates the engine with a chosen logical screen size.
  void UseScreen(int width, int height);

  engine::Engine& engine() { return *engine_; }
  engine::Scene& scene() { return engine_->scene(); }
  engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return scene().CreateGameObject(name, parent);
  }
  // Runs frames of dt real seconds each.
  void Step(double dt = 1.0 / 30, int frames = 1);
  // Runs frames until at least seconds of real time have passed.
  void StepSeconds(double seconds, double dt = 1.0 / 30);

  engine::EngineConfig config_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
