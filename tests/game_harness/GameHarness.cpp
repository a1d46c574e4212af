/*
 * Gives each game test its own temporary read-only and writable folders and starts the engine on
 * them. The statics are reset before the engine starts and again after it stops, so no test
 * inherits them from another. The config has to be filled before the base SetUp, and the folders
 * go last.
 */
#include "tests/game_harness/GameHarness.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/StaticReset.h"

namespace testing_support {

namespace fs = std::filesystem;

void GameTest::SetUp() {
  Quillmere::ResetAllStatics();
  std::string pattern = (fs::temp_directory_path() / "quillmere-test-XXXXXX").string();
  root_ = mkdtemp(pattern.data()) ? pattern : std::string();
  fs::create_directories(root_ + "/readonly/Data");
  fs::create_directories(root_ + "/writable/Data");
  config_.readOnlyDataPath = root_ + "/readonly";
  config_.writablePath = root_ + "/writable";
  EngineTest::SetUp();
}

void GameTest::TearDown() {
  EngineTest::TearDown();
  Quillmere::ResetAllStatics();
  std::error_code ec;
  if (!root_.empty()) fs::remove_all(root_, ec);
}

// Uses the path as given, not relative to root_, and creates missing parent folders.
std::string GameTest::WriteFile(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// A missing file reads as an empty string.
std::string GameTest::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace testing_support
