/*
 * Exercises the package loader against three small packages in which A depends on B and B on C.
 * Loading is observed through the captured log, where the loader writes a line for each package it
 * brings into memory, and through the engine's list of open bundles. The tests follow a package
 * through load, cache, unload and reload, then cover absent packages, unusable manifests,
 * frame-delayed requests and plain files.
 */
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "foundation/MyResourceManager.h"
#include "tests/foundation/screens/ScreenFixture.h"

using namespace Quillmere;
using testing_support::ScreenTest;

namespace {

class MyResourceManagerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    WriteManifest({{"A", {"B"}}, {"B", {"C"}}, {"C", {}}});
    // Asset and root object are named differently: package A holds the asset ItemA, whose root
    // object is called A.
    for (const char* name : {"A", "B", "C"}) WritePackage(name, {{std::string("Item") + name, EmptyPrefab(name)}});
  }
  std::vector<std::string> Loads() { return LogLines("--加载进内存"); }
  static bool Open(const std::string& name) { return engine::Resources::Current()->FindBundle(name) != nullptr; }
};

TEST_F(MyResourceManagerTest, DependenciesLoadDeepestFirstEachOnceAndOutliveAnUnload) {
  MyResourceManager* loader = MyResourceManager::Instance();
  ASSERT_TRUE(loader->isManifestReady());
  EXPECT_EQ(loader->gameObject()->name(), "MyResourceManager");

  auto assets = loader->LoadAssets<engine::Prefab>("A");
  ASSERT_EQ(assets.size(), 1u);
  EXPECT_EQ(assets[0]->root()->name(), "A");
  // A named request on a cached package must add no load line, so the list below still has three
  // entries.
  loader->LoadAssets<engine::Prefab>("A", "ItemA");
  EXPECT_EQ(Loads(), (std::vector<std::string>{"asset:C--加载进内存", "asset:B--加载进内存", "asset:A--加载进内存"}));

  loader->UnloadAssetBundle("A", true);
  EXPECT_FALSE(Open("A"));
  EXPECT_TRUE(Open("B"));
  EXPECT_TRUE(Open("C"));
  // Passing true to the unload also invalidates assets that were already handed out.
  EXPECT_FALSE(assets[0]->IsValid());
  // Clearing the log first lets the next check show that unloading a closed package does nothing,
  // not even log.
  engine::Log::ClearCaptured();
  loader->UnloadAssetBundle("A", true);
  EXPECT_TRUE(LogLines("卸载assetbundle").empty());

  loader->LoadAssets<engine::Prefab>("A");
  // B and C stayed open, so only A is loaded again.
  EXPECT_EQ(Loads(), (std::vector<std::string>{"asset:A--加载进内存"}));
}

// What A and B were read with may point into C's unloaded assets (a prefab's sprites), so
// both are read again after C; what was handed out before stays with its user.
TEST_F(MyResourceManagerTest, ADependencyUnloadedOnItsOwnIsReloadedAndThePackagesOnItReadAgain) {
  MyResourceManager* loader = MyResourceManager::Instance();
  auto before = loader->LoadAssets<engine::Prefab>("A");
  loader->UnloadAssetBundle("C", true);
  // A itself was not unloaded, yet its lookup gives null as long as its indirect dependency C is
  // gone.
  EXPECT_EQ(loader->GetLoadedAssetBundle("A"), nullptr);
  engine::Log::ClearCaptured();
  auto after = loader->LoadAssets<engine::Prefab>("A");
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(Loads(), (std::vector<std::string>{"asset:C--加载进内存", "asset:B--加载进内存", "asset:A--加载进内存"}));
  EXPECT_NE(loader->GetLoadedAssetBundle("A"), nullptr);
  EXPECT_NE(after[0], before[0]);
  EXPECT_TRUE(before[0]->IsValid());
  // From then on A is served from the cache again.
  engine::Log::ClearCaptured();
  loader->LoadAssets<engine::Prefab>("A");
  EXPECT_TRUE(Loads().empty());
}

TEST_F(MyResourceManagerTest, MissingAssetsAndPackagesYieldNullAndAreLoggedByName) {
  MyResourceManager* loader = MyResourceManager::Instance();
  auto one = loader->LoadAssets<engine::Prefab>("A", "Nowhere");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], nullptr);
  EXPECT_TRUE(engine::Log::CapturedContains("Nowhere"));

  // The two forms fail differently: asking for a whole package gives an empty list, asking for one
  // asset gives a list holding a single null.
  EXPECT_TRUE(loader->LoadAssets<engine::Prefab>("ghost/canvas").empty());
  EXPECT_EQ(loader->LoadAssets<engine::Prefab>("ghost/canvas", "X"), (std::vector<std::shared_ptr<engine::Prefab>>{nullptr}));
  EXPECT_TRUE(engine::Log::CapturedContains("ghost/canvas"));
  // The failed load leaves an entry in the cache, so the presence of a key does not mean the
  // package is usable; unloading removes the entry.
  EXPECT_TRUE(loader->bundleCacheDic.count("ghost/canvas"));
  EXPECT_EQ(loader->GetLoadedAssetBundle("ghost/canvas"), nullptr);
  loader->UnloadAssetBundle("ghost/canvas", true);
  EXPECT_FALSE(loader->bundleCacheDic.count("ghost/canvas"));

  auto request = loader->LoadAssetAsync<engine::Prefab>("ghost/canvas");
  Step();
  EXPECT_TRUE(request.isDone());
  EXPECT_TRUE(request.allAssets().empty());
}

// Only the asset read is deferred. The package and its dependency C are open before the first
// frame step.
TEST_F(MyResourceManagerTest, AsyncRequestCachesThePackageAtOnceAndCompletesNextFrame) {
  MyResourceManager* loader = MyResourceManager::Instance();
  auto request = loader->LoadAssetAsync<engine::Prefab>("B", "ItemB");
  EXPECT_TRUE(loader->bundleCacheDic.count("B"));
  EXPECT_TRUE(Open("C"));
  EXPECT_FALSE(request.isDone());
  Step();
  ASSERT_TRUE(request.isDone());
  ASSERT_NE(request.Get<engine::Prefab>(), nullptr);
  EXPECT_EQ(request.Get<engine::Prefab>()->root()->name(), "B");
}

TEST_F(MyResourceManagerTest, ABrokenManifestLeavesTheLoaderUsable) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::vector<std::string>>> manifest;
    bool ready;
  };
  // In the first case A leads back to itself through B and C, so resolving must stop at a package
  // already visited; in the second the dependency has no folder. Both manifests parse, hence ready
  // is true.
  std::vector<Case> cases = {
      {"cycle", {{"A", {"B"}}, {"B", {"C"}}, {"C", {"A"}}}, true},
      {"dependency with no package", {{"A", {"Lost"}}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts a new engine so that the loader reads the manifest written next, not the one from the
    // previous round.
    UseScreenKeepingSetUp(1080, 1920);
    WriteManifest(c.manifest);
    MyResourceManager* loader = MyResourceManager::Instance();
    EXPECT_EQ(loader->isManifestReady(), c.ready);
    EXPECT_EQ(loader->LoadAssets<engine::Prefab>("A").size(), 1u);
  }
  UseScreenKeepingSetUp(1080, 1920);
  // With no manifest at all the loader reports not ready but still opens C, which needs no
  // dependency.
  std::filesystem::remove_all(bundleRoot() + "/AssetBundle");
  MyResourceManager* loader = MyResourceManager::Instance();
  EXPECT_FALSE(loader->isManifestReady());
  EXPECT_EQ(loader->LoadAssets<engine::Prefab>("C").size(), 1u);
}

TEST_F(MyResourceManagerTest, ShippedFilesAreReadThroughTheDataFolder) {
  // The file lies under the read-only folder, while the request names only the path inside it. Two
  // frames are stepped before the result is checked.
  WriteFile(root_ + "/readonly/Data/Notes.json", "{}");
  auto request = MyResourceManager::LoadAssetsUsingWWW("/Data/Notes.json");
  ASSERT_NE(request, nullptr);
  Step();
  Step();
  EXPECT_TRUE(request->succeeded()) << request->error();
  EXPECT_EQ(request->text(), "{}");
}

}  // namespace
