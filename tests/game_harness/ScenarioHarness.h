#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/DateTime.h"
#include "tests/harness/Harness.h"

namespace Quillmere {
class GameLoader;
}

namespace testing_support {

// Base fixture of scenario tests: the real game booted headless on the real shipped data
// folder and a temporary writable folder, with the clock fixed to a known day. Time is
// stepped; a restart throws the engine away (as a kill would) and boots a new one on the
// same folders.
class ScenarioTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the game's scene; the first frame then starts it. Runs onBuilt (when set)
  // between building and that frame, so a test can set scene values.
  void Boot();
  // Boot, then steps until the home screen is shown and the update screen is gone.
  bool BootToHome(double maxSeconds = 20);
  // Drops the engine and every static without further frames, then boots again.
  void Restart();

  // Points the engine at a private copy of the shipped data set (data tables, packages,
  // build settings) that the test may change; returns its root. Call before Boot.
  std::string UseShippedCopy();

  // Steps frames of dt until the condition holds; false when maxSeconds of real time
  // passed first.
  bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 20, double dt = 1.0 / 30);

  // The loader on the main camera, or null.
  Quillmere::GameLoader* loader();
  // The live screen of that canvas name (found by name, so only active ones).
  static engine::GameObject* Screen(const std::string& canvasName);
  // The screen exists, is active and its canvas is enabled.
  static bool IsShown(const std::string& canvasName);

  // Paths in the writable folder: "/Data" + relative, or the writable root + relative.
  std::string DataPath(const std::string& relative) const { return writable_ + "/Data" + relative; }
  std::string WritablePath(const std::string& relative) const { return writable_ + relative; }
  std::string ShippedPath(const std::string& relative) const;
  static bool FileExists(const std::string& path);
  static std::string ReadFile(const std::string& path);
  static void WriteFile(const std::string& path, const std::string& text);

  // The day the fixture's clock reports, and its short-date text.
  static engine::DateTime Today();
  static std::string TodayText();

  std::function<void()> onBuilt;

 private:
  void StartEngine();
  std::string root_;
  std::string writable_;
};

}  // namespace testing_support
