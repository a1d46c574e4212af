/*
 * Builds the package folders that the screen tests load from and keeps the component registry
 * filled. The packages are JSON files written below bundleRoot(), in which a package.json lists
 * the assets and each prefab has its own file. Registration belongs to one engine, so it is
 * repeated whenever the engine is replaced.
 */
#include "tests/foundation/screens/ScreenFixture.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "foundation/ui/FoundationComponents.h"

namespace testing_support {

void ScreenTest::SetUp() {
  // The base class goes first because registration works on engine().
  GameTest::SetUp();
  RegisterComponents();
}

void ScreenTest::RegisterComponents() { Quillmere::RegisterFoundationComponents(engine().resources().components()); }

void ScreenTest::UseScreenKeepingSetUp(int width, int height) {
  UseScreen(width, height);
  // The new engine knows none of the foundation's components, and prefabs using them need the
  // registration again.
  RegisterComponents();
}

void ScreenTest::WritePackage(const std::string& name,
                              const std::vector<std::pair<std::string, std::string>>& prefabs) {
  // An explicit array, so a package without prefabs is written as [] and not as null.
  nlohmann::json assets = nlohmann::json::array();
  for (const auto& [prefab, text] : prefabs) {
    assets.push_back({{"name", prefab}, {"kind", "prefab"}, {"file", prefab + ".json"}});
    WriteFile(bundleRoot() + "/" + name + "/" + prefab + ".json", text);
  }
  WriteFile(bundleRoot() + "/" + name + "/package.json", nlohmann::json{{"assets", assets}}.dump());
}

void ScreenTest::WriteManifest(const std::vector<std::pair<std::string, std::vector<std::string>>>& bundles) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [name, dependencies] : bundles) list.push_back({{"name", name}, {"dependencies", dependencies}});
  // The extra pair of braces makes assets a list with one object in it, the same shape
  // WritePackage produces.
  nlohmann::json index = {
      {"assets", {{{"name", "AssetBundleManifest"}, {"kind", "manifest"}, {"bundles", list}}}}};
  WriteFile(bundleRoot() + "/AssetBundle/package.json", index.dump());
}

std::string ScreenTest::EmptyPrefab(const std::string& name) { return nlohmann::json{{"name", name}}.dump(); }

std::vector<std::string> ScreenTest::LogLines(const std::string& containing) {
  std::vector<std::string> out;
  for (const auto& entry : engine::Log::Captured())
    if (entry.message.find(containing) != std::string::npos) out.push_back(entry.message);
  return out;
}

}  // namespace testing_support
