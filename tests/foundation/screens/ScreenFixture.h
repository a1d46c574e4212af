#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tests/game_harness/GameHarness.h"

namespace testing_support {

// A game test whose read-only folder gets package fixtures, with the foundation's
// components registered for prefab files.
class ScreenTest : public GameTest {
 protected:
  void SetUp() override;
  // Re-creates the engine on another logical screen, keeping the folders and registrations.
  void UseScreenKeepingSetUp(int width, int height);

  // Writes AssetBundle/<name>/package.json listing the prefabs, each file "<prefab>.json".
  void WritePackage(const std::string& name, const std::vector<std::pair<std::string, std::string>>& prefabs);
  // Writes the manifest package listing each package with its direct dependencies.
  void WriteManifest(const std::vector<std::pair<std::string, std::vector<std::string>>>& bundles);
  // A prefab of one empty object of that name.
  static std::string EmptyPrefab(const std::string& name);
  // Every captured log line containing the text, in order.
  static std::vector<std::string> LogLines(const std::string& containing);

  std::string bundleRoot() const { return root_ + "/readonly/AssetBundle"; }

 private:
  void RegisterComponents();
};

}  // namespace testing_support
