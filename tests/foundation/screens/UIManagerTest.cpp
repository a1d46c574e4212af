/*
 * Tests how screens are loaded, shown, hidden and removed by the screen manager. Canvas prefabs
 * are written as JSON packages, and SetUpCanvasWith turns them into objects that end up in UIDic
 * and under the CanvasContainer object. Its fourth argument chooses between loading at once and
 * loading over the following frames, so tests of the second kind must step the engine before they
 * look at results. Callbacks are recorded to check their order, number and outcome.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/UIManager.h"
#include "foundation/ui/ScreenController.h"
#include "tests/foundation/screens/ScreenFixture.h"

using namespace Quillmere;
using testing_support::ScreenTest;

namespace {

// A screen controller whose teardown is the usual one and counts its calls.
class FakeScreenController : public ScreenController {
  ENGINE_COMPONENT(FakeScreenController)

 public:
  std::string bundle;
  // Static, so the count survives the destruction of the component; SetUp puts it back to 0 for
  // each test.
  static inline int teardowns = 0;
  void DestroyInstances() override {
    ++teardowns;
    // The package name comes from the prefab, so each copy unloads its own package.
    TearDownScreen(bundle, true);
  }
  // Lets the prefab loader fill bundle from the field of that name in the JSON.
  void Reflect(engine::FieldVisitor& f) override { f("bundle", bundle); }
};

// The text is joined without escaping, so names must not contain quotes or backslashes. The scaler
// starts at 0.5, a value the manager is not expected to choose, so a result of 0 or 1 shows that
// it was set.
std::string CanvasPrefab(const std::string& name, const std::string& bundle, bool canvasEnabled = true) {
  return R"({"name": ")" + name + R"(", "rect": {}, "components": [
      {"type": "Canvas", "enabled": )" + (canvasEnabled ? "true" : "false") + R"(},
      {"type": "CanvasScaler", "matchWidthOrHeight": 0.5},
      {"type": "FakeScreenController", "bundle": ")" + bundle + R"("}]})";
}

class UIManagerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    FakeScreenController::teardowns = 0;
    WriteManifest({{"home/canvas", {}}, {"bag/canvas", {}}, {"odd/canvas", {}}});
    WritePackage("home/canvas", {{"HomeCanvas", CanvasPrefab("HomeCanvas", "home/canvas")},
                                 {"HomeExtra", EmptyPrefab("HomeExtra")}});
    WritePackage("bag/canvas", {{"BagCanvas", CanvasPrefab("BagCanvas", "bag/canvas", false)}});
    WritePackage("odd/canvas", {{"OddCanvas", CanvasPrefab("OddCanvas", "odd/canvas")}});
    BuildScene();
  }
  void BuildScene() {
    // The fake controller is not among the foundation's components and must be registered with the
    // current engine, which is why this runs again after each change of screen.
    engine().resources().components().Register<FakeScreenController>();
    container = Make("CanvasContainer");
    manager = Make("GameManager")->AddComponent<UIManager>();
  }
  // Gives null both for a name not in the dictionary and for an entry whose object is gone.
  engine::Canvas* CanvasOf(const std::string& name) {
    auto it = manager->UIDic.find(name);
    return it == manager->UIDic.end() || !it->second ? nullptr : it->second->GetComponent<engine::Canvas>();
  }
  // Looks among the scene roots and directly under the container, since a canvas moves from one to
  // the other while it is set up. Objects already being destroyed do not count.
  int CopiesNamed(const std::string& name) {
    int n = 0;
    for (auto& root : scene().roots())
      if (root->name() == name && !root->isDestroying()) ++n;
    for (int i = 0; i < container->childCount(); ++i)
      if (container->GetChild(i)->name() == name && !container->GetChild(i)->isDestroying()) ++n;
    return n;
  }
  engine::GameObject* container = nullptr;
  UIManager* manager = nullptr;
};

TEST_F(UIManagerTest, ACallbackOfAFreshLoadRunsBeforeTheCanvasIsParentedAndCached) {
  bool called = false;
  manager->SetUpCanvasWith("home/canvas", "HomeCanvas", [&] {
    called = true;
    engine::GameObject* canvas = engine::Find("HomeCanvas");
    // An ASSERT inside the lambda leaves only the lambda; the called flag shows separately that it
    // ran.
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->parent(), nullptr);
    EXPECT_FALSE(manager->UIDic.count("HomeCanvas"));
  }, true, true, true);
  EXPECT_TRUE(called);
  ASSERT_NE(CanvasOf("HomeCanvas"), nullptr);
  EXPECT_EQ(CanvasOf("HomeCanvas")->gameObject()->parent(), container);
  EXPECT_NE(engine::Find("CanvasContainer/HomeCanvas"), nullptr);
  EXPECT_NE(engine::Find("HomeExtra"), nullptr);  // every object of the package is made
}

TEST_F(UIManagerTest, ASecondRequestDuringALoadIsAppliedWithItsOwnFlagsWhenTheLoadEnds) {
  std::vector<int> calls;
  manager->SetUpCanvasWith("bag/canvas", "BagCanvas", [&] { calls.push_back(1); }, false, true, false);
  manager->SetUpCanvasWith("bag/canvas", "BagCanvas", [&] { calls.push_back(2); }, false, true, true);
  // This request asks for loading at once, but a load is already running, so it queues behind it
  // like the second one.
  manager->SetUpCanvasWith("bag/canvas", "BagCanvas", [&] { calls.push_back(3); }, true, true, false);
  EXPECT_TRUE(calls.empty());
  Step(1.0 / 30, 3);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(CopiesNamed("BagCanvas"), 1);
  ASSERT_NE(CanvasOf("BagCanvas"), nullptr);
  EXPECT_TRUE(CanvasOf("BagCanvas")->enabled());  // shown by the second request
  // Three requests, one package load.
  EXPECT_EQ(LogLines("--加载进内存").size(), 1u);
}

TEST_F(UIManagerTest, ShowingALiveScreenTouchesOnlyTheCanvasesBehind) {
  manager->SetUpCanvasWith("home/canvas", "HomeCanvas", nullptr, true, true, true);
  manager->SetUpCanvasWith("bag/canvas", "BagCanvas", nullptr, true, true, false);
  EXPECT_FALSE(CanvasOf("BagCanvas")->enabled());  // keeps its disabled template state
  // Child 1 is the last of the two and is drawn in front; showing a live screen moves it there.
  EXPECT_EQ(container->GetChild(1)->name(), "BagCanvas");

  manager->SetUpCanvasWith("home/canvas", "HomeCanvas", nullptr, true, true, true);
  EXPECT_FALSE(CanvasOf("BagCanvas")->enabled());  // a hidden back screen stays hidden
  EXPECT_EQ(container->GetChild(1)->name(), "HomeCanvas");

  int called = 0;
  manager->SetUpCanvasWith("bag/canvas", "BagCanvas", [&] { ++called; }, false, true, false);
  EXPECT_EQ(called, 1);  // live: shown at once whatever the flags
  EXPECT_TRUE(CanvasOf("BagCanvas")->enabled());
  EXPECT_TRUE(CanvasOf("HomeCanvas")->enabled());

  // With false as the fifth argument the canvases behind are disabled, whereas the calls above
  // passed true and left them as they were.
  manager->SetUpCanvasWith("home/canvas", "HomeCanvas", nullptr, false, false, true);
  EXPECT_FALSE(CanvasOf("BagCanvas")->enabled());
  // Hiding switches off the canvas component only. The object stays active and can still be found.
  EXPECT_TRUE(CanvasOf("BagCanvas")->gameObject()->activeSelf());
  manager->HideCanvas("HomeCanvas");
  manager->HideCanvas("Nothing");
  EXPECT_FALSE(CanvasOf("HomeCanvas")->enabled());
  EXPECT_NE(engine::Find("HomeCanvas"), nullptr);
}

TEST_F(UIManagerTest, TheScalerMatchesTheHeightOnScreensBelowOnePointSevenTall) {
  struct Case {
    int width, height;
    float match;
  };
  // The match depends on height divided by width: 1600/1000 is 1.6 and gives 1, exactly 1.7
  // already gives 0, and 2048/1536 is about 1.33 and gives 1.
  for (Case c : std::vector<Case>{{1000, 1600, 1}, {1000, 1700, 0}, {1080, 1920, 0}, {1125, 2436, 0}, {1536, 2048, 1}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    UseScreenKeepingSetUp(c.width, c.height);
    BuildScene();
    manager->SetUpCanvasWith("home/canvas", "HomeCanvas", nullptr, true, true, true);
    ASSERT_NE(CanvasOf("HomeCanvas"), nullptr);
    EXPECT_EQ(CanvasOf("HomeCanvas")->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(), c.match);
  }
}

TEST_F(UIManagerTest, RemovalRunsTheTeardownOfKnownScreensOnly) {
  manager->SetUpCanvasWith("home/canvas", "HomeCanvas", nullptr, true, true, true);
  manager->SetUpCanvasWith("odd/canvas", "OddCanvas", nullptr, true, true, true);
  // The handle turns false when its object is destroyed, so it can be tested after the object's
  // life has ended.
  engine::Handle<engine::GameObject> home = CanvasOf("HomeCanvas")->gameObject();

  manager->RemoveMultiCanvasCache({"HomeCanvas", "OddCanvas", "Nothing"});
  // Both screens leave the dictionary, but only the home screen runs its controller's teardown and
  // gives up its package; the odd one's package stays open.
  EXPECT_EQ(FakeScreenController::teardowns, 1);
  EXPECT_TRUE(manager->UIDic.empty());
  EXPECT_EQ(LogLines("移除画布").size(), 2u);
  EXPECT_EQ(engine::Resources::Current()->FindBundle("home/canvas"), nullptr);
  EXPECT_NE(engine::Resources::Current()->FindBundle("odd/canvas"), nullptr);
  EXPECT_FALSE(home->GetComponent<engine::Canvas>()->enabled());
  // The canvas is disabled immediately, while the object lives on for a moment: still there after
  // 0.25 seconds, gone by 0.35.
  StepSeconds(0.25);
  EXPECT_TRUE(home);
  StepSeconds(0.1);
  EXPECT_FALSE(home);

  manager->SetUpCanvasWith("home/canvas", "HomeCanvas", nullptr, true, true, true);
  EXPECT_NE(CanvasOf("HomeCanvas"), nullptr);  // the package loads again after its unload
}

TEST_F(UIManagerTest, AMissingPackageOrCanvasLeavesNoScreenAndTheGameRunning) {
  int called = 0;
  manager->SetUpCanvasWith("ghost/canvas", "GhostCanvas", [&] { ++called; }, true, true, true);
  manager->SetUpCanvasWith("home/canvas", "WrongCanvas", [&] { ++called; }, false, true, true);
  Step(1.0 / 30, 2);
  // These callbacks take no argument, so they are not told about failures and must not run.
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(manager->UIDic.empty());
  EXPECT_TRUE(engine::Log::CapturedContains("WrongCanvas"));
  EXPECT_TRUE(engine::Log::CapturedContains("ghost/canvas"));
  // A failed attempt must not block the same package from serving a valid canvas afterwards.
  manager->SetUpCanvasWith("home/canvas", "HomeCanvas", [&] { ++called; }, false, true, true);
  Step(1.0 / 30, 2);
  EXPECT_EQ(called, 1);
}

TEST_F(UIManagerTest, EveryRequestForAScreenThatCanNotBeBuiltIsToldItFailed) {
  struct Case {
    const char* name;
    std::string bundle, canvas;
    bool sync;
  };
  const Case cases[] = {
      {"missing package, loaded at once", "ghost/canvas", "GhostCanvas", true},
      {"missing package, loaded in the background", "ghost/canvas", "GhostCanvas", false},
      {"package without that canvas", "home/canvas", "WrongCanvas", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The callbacks refer to these lists, so the steps below must finish both requests before the
    // round ends.
    std::vector<ScreenLoad> first, waiting;
    manager->SetUpCanvasWith(c.bundle, c.canvas, [&](ScreenLoad r) { first.push_back(r); }, c.sync, true, true);
    // A second request while the first one loads waits for the same load.
    manager->SetUpCanvasWith(c.bundle, c.canvas, [&](ScreenLoad r) { waiting.push_back(r); }, false, true, true);
    Step(1.0 / 30, 3);
    EXPECT_EQ(first, std::vector<ScreenLoad>{ScreenLoad::Failed});
    EXPECT_EQ(waiting, std::vector<ScreenLoad>{ScreenLoad::Failed});
    // A name left marked as loading would make later requests wait for a load that never ends.
    EXPECT_FALSE(manager->IsCanvasLoading(c.canvas));
    EXPECT_TRUE(manager->UIDic.empty());
  }
  // A screen that loads reports that it is shown, once per request.
  std::vector<ScreenLoad> shown;
  manager->SetUpCanvasWith("home/canvas", "HomeCanvas", [&](ScreenLoad r) { shown.push_back(r); }, false, true, true);
  manager->SetUpCanvasWith("home/canvas", "HomeCanvas", [&](ScreenLoad r) { shown.push_back(r); }, false, true, true);
  Step(1.0 / 30, 3);
  EXPECT_EQ(shown, (std::vector<ScreenLoad>{ScreenLoad::Shown, ScreenLoad::Shown}));
}

TEST_F(UIManagerTest, AnInactiveScreenManagerReportsTheFailureAtOnce) {
  manager->gameObject()->SetActive(false);
  std::vector<ScreenLoad> results;
  manager->SetUpCanvasWith("home/canvas", "HomeCanvas", [&](ScreenLoad r) { results.push_back(r); }, false, true, true);
  // Checked without stepping a frame: the failure arrives during the call itself.
  EXPECT_EQ(results, std::vector<ScreenLoad>{ScreenLoad::Failed});
  EXPECT_FALSE(manager->IsCanvasLoading("HomeCanvas"));
}

// Only an empty callback counts as none; any lambda, also one without captures, is kept.
TEST(ScreenCallBackTest, IsEmptyOnlyForAnEmptyCallback) {
  // A null function pointer has a type of its own, so it takes a different conversion than nullptr
  // and needs its own check.
  void (*noPointer)() = nullptr;
  EXPECT_FALSE(ScreenCallBack(nullptr));
  EXPECT_FALSE(ScreenCallBack(std::function<void()>()));
  EXPECT_FALSE(ScreenCallBack(std::function<void(ScreenLoad)>()));
  EXPECT_FALSE(ScreenCallBack(noPointer));
  EXPECT_TRUE(ScreenCallBack([] {}));
  EXPECT_TRUE(ScreenCallBack([](ScreenLoad) {}));
  int calls = 0;
  ScreenCallBack plain([&calls] { ++calls; });
  // The Failed result is swallowed and only Shown gets through, so two invocations leave calls at
  // 1.
  plain(ScreenLoad::Failed);
  plain(ScreenLoad::Shown);
  EXPECT_EQ(calls, 1) << "a plain callback runs only once the screen shows";
}

}  // namespace
