/*
 * Boots the whole game inside a test and moves it forward in stepped time. SetUp resets the
 * statics, makes a temporary folder and fills config_ before the base SetUp runs, because that
 * call builds the engine from config_. Boot builds the scene and runs one frame, and StepUntil
 * then runs frames until a condition holds. Restart and UseShippedCopy replace engine_, so both
 * call StartEngine again to give the new engine its fixed clock.
 */
#include "tests/game_harness/ScenarioHarness.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameLoader.h"
#include "foundation/SceneBuilder.h"
#include "foundation/StaticReset.h"
#include "model/ShortDate.h"

namespace testing_support {

namespace fs = std::filesystem;

void ScenarioTest::SetUp() {
  Quillmere::ResetAllStatics();
  std::string pattern = (fs::temp_directory_path() / "quillmere-scenario-XXXXXX").string();
  // mkdtemp rewrites the X characters in place, so pattern then holds the name of the created
  // folder. On failure root_ is empty, and TearDown skips the delete.
  root_ = mkdtemp(pattern.data()) ? pattern : std::string();
  writable_ = root_ + "/writable";
  fs::create_directories(writable_);
  config_.readOnlyDataPath = QUILLMERE_DATA_DIR;
  config_.writablePath = writable_;
  EngineTest::SetUp();
  StartEngine();
}

void ScenarioTest::TearDown() {
  // The engine goes first, so it is gone before the statics are reset and its folder is deleted.
  EngineTest::TearDown();
  Quillmere::ResetAllStatics();
  std::error_code ec;
  if (!root_.empty()) fs::remove_all(root_, ec);
}

void ScenarioTest::StartEngine() {
  engine().platform().SetClockSource([] { return Today(); });
}

void ScenarioTest::Boot() {
  Quillmere::SceneBuilder::Build(engine());
  if (onBuilt) onBuilt();
  Step();
}

bool ScenarioTest::BootToHome(double maxSeconds) {
  Boot();
  return StepUntil([] { return IsShown("HomeCanvas") && !engine::Find("UpdateDataCanvas"); }, maxSeconds);
}

void ScenarioTest::Restart() {
  engine_.reset();
  Quillmere::ResetAllStatics();
  engine_ = std::make_unique<engine::Engine>(config_);
  StartEngine();
  Boot();
}

std::string ScenarioTest::UseShippedCopy() {
  std::string copy = root_ + "/readonly";
  std::error_code ec;
  fs::create_directories(copy, ec);
  for (const char* part : {"Data", "AssetBundle", "BuildSettings.json"})
    fs::copy(std::string(QUILLMERE_DATA_DIR) + "/" + part, copy + "/" + part, fs::copy_options::recursive, ec);
  // Kept in config_, so a later Restart also runs on the copy.
  config_.readOnlyDataPath = copy;
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>(config_);
  StartEngine();
  return copy;
}

bool ScenarioTest::StepUntil(const std::function<bool()>& condition, double maxSeconds, double dt) {
  double start = engine().clock().realtimeSinceStartup;
  // The condition is tested before the time limit: one that already holds costs no frame, and one
  // met by the last frame still counts.
  while (!condition()) {
    if (engine().clock().realtimeSinceStartup - start >= maxSeconds) return false;
    Step(dt);
  }
  return true;
}

Quillmere::GameLoader* ScenarioTest::loader() {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->GetComponent<Quillmere::GameLoader>() : nullptr;
}

engine::GameObject* ScenarioTest::Screen(const std::string& canvasName) {
  if (engine::GameObject* under = engine::Find("CanvasContainer/" + canvasName)) return under;
  return engine::Find(canvasName);
}

bool ScenarioTest::IsShown(const std::string& canvasName) {
  engine::GameObject* screen = Screen(canvasName);
  auto* canvas = screen ? screen->GetComponent<engine::Canvas>() : nullptr;
  return canvas && canvas->enabled() && !screen->isDestroying();
}

std::string ScenarioTest::ShippedPath(const std::string& relative) const {
  return std::string(QUILLMERE_DATA_DIR) + "/Data" + relative;
}

bool ScenarioTest::FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::string ScenarioTest::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void ScenarioTest::WriteFile(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

engine::DateTime ScenarioTest::Today() {
  engine::DateTime t;
  t.year = 2026;
  t.month = 3;
  t.day = 5;
  t.hour = 10;
  // 10:00 on 5 March 2026 in UTC, the same moment as the fields above; change them together.
  t.unixSeconds = 1772704800;
  return t;
}

std::string ScenarioTest::TodayText() { return Quillmere::ShortDate::Format(Today().date()); }

}  // namespace testing_support
