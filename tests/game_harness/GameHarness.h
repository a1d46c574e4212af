#pragma once
#include <string>

#include "tests/harness/Harness.h"

namespace testing_support {

// Base fixture of game tests: a fresh engine (see EngineTest) on a temporary read-only
// and writable folder, with every static of the game reset before and after.
class GameTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a text file (making folders) and returns its path.
  static std::string WriteFile(const std::string& path, const std::string& text);
  static std::string ReadFile(const std::string& path);

  std::string root_;
};

}  // namespace testing_support
