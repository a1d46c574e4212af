// Game code reshaping the scene from inside lifecycle callbacks, and lookups while
// objects are on their way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/harness/Harness.h"

using namespace engine;

namespace {

std::vector<std::string>* gLog = nullptr;

// Notes its lifecycle calls and runs an optional action from one of them.
class Probe : public Component {
  ENGINE_COMPONENT(Probe)
 public:
  std::string label;  // the object's name when empty
  std::string actOn;  // the callback that runs action
  std::function<void(Probe&)> action;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& what) {
    if (gLog) gLog->push_back((label.empty() ? name() : label) + "." + what);
    if (action && what == actOn) {
      auto run = action;
      run(*this);
    }
  }
};

class CallbackSafetyTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gLog = &log;
  }
  void TearDown() override {
    EngineTest::TearDown();
    gLog = nullptr;
  }
  Probe* MakeProbe(const std::string& name, GameObject* parent) { return Make(name, parent)->AddComponent<Probe>(); }
  std::vector<std::string> log;
};

// A pool hands an object back by moving it under the pool from its own callback; the
// siblings after it must still get theirs, and keep a true enable state.
TEST_F(CallbackSafetyTest, ChildLeavingItsParentInACallbackSkipsNoSibling) {
  struct Case {
    const char* callback;
    bool startActive;
  };
  for (const Case& c : {Case{"OnDisable", true}, Case{"OnEnable", false}, Case{"Awake", false}}) {
    SCOPED_TRACE(c.callback);
    scene().Clear();
    log.clear();
    GameObject* pool = Make("Pool");
    pool->SetActive(!c.startActive);  // the move itself switches nothing on or off
    GameObject* parent = Make("Parent");
    parent->SetActive(c.startActive);
    Probe* leaver = MakeProbe("a", parent);
    leaver->actOn = c.callback;
    leaver->action = [pool](Probe& self) { self.gameObject()->SetParent(pool); };
    Probe* b = MakeProbe("b", parent);
    Probe* d = MakeProbe("d", parent);
    log.clear();

    parent->SetActive(!c.startActive);
    using Calls = std::vector<std::string>;
    Calls expected = c.startActive ? Calls{"a.OnDisable", "b.OnDisable", "d.OnDisable"}
                                   : Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "d.Awake", "d.OnEnable"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(leaver->gameObject()->parent(), pool);

    // The skipped sibling's enable state must follow the next activation.
    log.clear();
    parent->SetActive(c.startActive);
    parent->SetActive(!c.startActive);
    EXPECT_EQ(b->isActiveAndEnabled(), !c.startActive);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b.OnEnable"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b.OnDisable"), 1);
    EXPECT_EQ(d->isActiveAndEnabled(), !c.startActive);
  }
}

// An object made or copied under a parent that is going away stays there and dies with it.
TEST_F(CallbackSafetyTest, ObjectMadeUnderADyingParentDiesWithIt) {
  auto model = Scene::CreateDetached("Model");
  model->AddComponent<Probe>()->label = "copy";
  struct Case {
    const char* name;
    const char* when;  // "" : right after Destroy; else the parent's callback during destruction
    bool copy;
  };
  for (const Case& c : {Case{"made after Destroy", "", false}, Case{"copied after Destroy", "", true},
                        Case{"made in OnDisable", "OnDisable", false}, Case{"made in OnDestroy", "OnDestroy", false},
                        Case{"copied in OnDestroy", "OnDestroy", true}}) {
    SCOPED_TRACE(c.name);
    scene().Clear();
    log.clear();
    Probe* parent = MakeProbe("parent", nullptr);
    // made is read after the frame only through the log: by then it is gone.
    GameObject* parentObject = parent->gameObject();
    GameObject* made = nullptr;
    auto make = [&](GameObject* under) {
      if (c.copy) {
        made = Instantiate(model.get(), under);
      } else {
        made = Make("made", under);
        made->AddComponent<Probe>();
      }
    };
    if (*c.when) {
      parent->actOn = c.when;
      parent->action = [&](Probe& self) { make(self.gameObject()); };
    }
    Destroy(parentObject);
    if (!*c.when) make(parentObject);
    if (!*c.when) {
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(made->parent(), parentObject);
    }
    Step();
    ASSERT_NE(made, nullptr);
    std::string label = c.copy ? "copy" : "made";
    std::vector<std::string> mine;
    for (const std::string& e : log)
      if (e.rfind(label + ".", 0) == 0) mine.push_back(e);
    EXPECT_EQ(mine, (std::vector<std::string>{label + ".Awake", label + ".OnEnable", label + ".OnDisable",
                                              label + ".OnDestroy"}));
    EXPECT_EQ(Find(c.copy ? "Model" : "made"), nullptr) << "nothing escaped to the scene root";
    EXPECT_TRUE(scene().roots().empty());
  }
}

TEST_F(CallbackSafetyTest, PathLookupTakesTheFirstActiveMatchAtEachStep) {
  GameObject* hiddenRoot = Make("Root");
  Make("A", hiddenRoot);
  hiddenRoot->SetActive(false);
  GameObject* root = Make("Root");
  GameObject* inactiveA = Make("A", root);
  GameObject* hiddenB = Make("B", inactiveA);
  inactiveA->SetActive(false);
  GameObject* activeA = Make("A", root);
  GameObject* b = Make("B", activeA);

  EXPECT_EQ(Find("Root/A/B"), b);
  EXPECT_EQ(Find("Root/A"), activeA);
  EXPECT_EQ(Find("/Root"), root);
  EXPECT_EQ(root->FindChild("A/B"), hiddenB) << "a child lookup under a known parent sees inactive children";
}

TEST_F(CallbackSafetyTest, ObjectGivenDestroyStaysFindableUntilTheFrameEnds) {
  GameObject* root = Make("Root");
  GameObject* a = Make("A", root);
  GameObject* b = Make("B", a);
  Destroy(b);
  EXPECT_EQ(Find("B"), b);
  EXPECT_EQ(Find("Root/A/B"), b);
  EXPECT_EQ(root->FindChild("A/B"), b);
  EXPECT_EQ(a->transform()->Find("B"), b->transform());
  Step();
  EXPECT_EQ(Find("B"), nullptr);
  EXPECT_EQ(Find("Root/A/B"), nullptr);
  EXPECT_EQ(root->FindChild("A/B"), nullptr);
}

}  // namespace
