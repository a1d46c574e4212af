/*
 * Pins down how the scene treats objects over their life: the order of lifecycle calls,
 * destruction, lookups, copying, and parent and sibling changes. Small components defined here
 * write their calls into the fixture's event list through a global pointer, or hold references for
 * the copy tests. Destroy only marks an object, so the tests call Step before they expect it to be
 * gone. Tests clear the list between stages to compare just the calls of the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// Points at the running test's list and is null outside a test, when recorders note nothing.
std::vector<std::string>* gEvents = nullptr;

// Records its lifecycle calls into gEvents.
class Recorder : public Component {
  ENGINE_COMPONENT(Recorder)
 public:
  std::string label = "r";
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (gEvents) gEvents->push_back(label + "." + what);
  }
};

// Holds references that copies must remap when they point inside the copy.
class Linker : public Component {
  ENGINE_COMPONENT(Linker)
 public:
  Handle<GameObject> target;
  Handle<Recorder> recorder;
  std::vector<Handle<GameObject>> list;
  // Shows a visitor the three shapes of reference the copy test checks: a handle to an object, one
  // to a component, and a list of handles. A handle field added to this class has to be listed
  // here too if copies are to remap it.
  void Reflect(FieldVisitor& f) override {
    f("target", target);
    f("recorder", recorder);
    f("list", list);
  }
};

// Base and Derived carry no behaviour; they exist so that lookups by a base type have something to
// match.
class Base : public Component {
  ENGINE_COMPONENT(Base)
};
class Derived : public Base {
  ENGINE_COMPONENT(Derived)
};

// On waking, moves the object named `taken` (anywhere below its own) under `to`.
class Adopter : public Component {
  ENGINE_COMPONENT(Adopter)
 public:
  std::string taken;
  Handle<GameObject> to;
  void Awake() override {
    // The lookup runs while the activation is still under way, and a name that matches nothing
    // leaves the scene as it is.
    if (GameObject* found = gameObject()->FindChild(taken)) found->SetParent(to.Get(), false);
  }
};

class SceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gEvents = &events;
  }
  // The base teardown goes first, so calls it sets off still land in a live list; the pointer is
  // cleared before the fixture and its list are gone.
  void TearDown() override {
    EngineTest::TearDown();
    gEvents = nullptr;
  }
  std::vector<std::string> events;
};

TEST_F(SceneTest, LifecycleOrderAcrossActivationAndFrames) {
  GameObject* go = Make("A");
  go->AddComponent<Recorder>();
  EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  events.clear();
  Step();
  Step();
  // Start comes once, just before the first Update, so two frames give one Start and two Updates.
  EXPECT_EQ(events, (std::vector<std::string>{"r.Start", "r.Update", "r.Update"}));
  events.clear();

  // Disabling the component or deactivating the object stops updates; Awake never repeats.
  go->SetActive(false);
  // This frame must add nothing: the expected list has no Update between OnDisable and OnEnable.
  // Start does not come again after the object is switched back on.
  Step();
  go->SetActive(true);
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update"}));
}

TEST_F(SceneTest, AwakeWaitsForFirstActivation) {
  GameObject* parent = Make("P");
  parent->SetActive(false);
  GameObject* child = Make("C", parent);
  // The label is set after AddComponent returns, which is early enough here because the inactive
  // parent holds Awake back.
  child->AddComponent<Recorder>()->label = "c";
  EXPECT_TRUE(events.empty());
  parent->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

// An Awake that moves a part of its own subtree away before the activation reached it:
// the moved part still wakes and is enabled, under its new parent.
TEST_F(SceneTest, AnObjectMovedOutOfAnActivationStillWakes) {
  GameObject* walker = Make("Walker");
  GameObject* root = Make("Root");
  root->SetActive(false);
  auto* adopter = root->AddComponent<Adopter>();
  adopter->taken = "Bodies/Body";
  adopter->to = walker;
  // Body sits two levels below the root, so the adopter's Awake takes it away before the walk down
  // gets there. Inner travels along as its child.
  GameObject* body = Make("Body", Make("Bodies", root));
  body->AddComponent<Recorder>()->label = "body";
  Make("Inner", body)->AddComponent<Recorder>()->label = "inner";
  root->SetActive(true);
  EXPECT_EQ(body->parent(), walker);
  // Exact equality also rules out a second Awake, which could come if both the move and the
  // activation woke the body.
  EXPECT_EQ(events, (std::vector<std::string>{"body.Awake", "body.OnEnable", "inner.Awake", "inner.OnEnable"}));
  Step();
  EXPECT_NE(std::find(events.begin(), events.end(), "body.Update"), events.end());
}

TEST_F(SceneTest, DestroyHappensAtEndOfFrameAndHandlesReportIt) {
  GameObject* go = Make("Doomed");
  auto* rec = go->AddComponent<Recorder>();
  GameObject* child = Make("Child", go);
  // One handle each for the object, its component and its child, since destroying the object must
  // end all three.
  Handle<GameObject> h(go);
  Handle<Recorder> hr(rec);
  Handle<GameObject> hc(child);
  Step();
  events.clear();

  Destroy(go);
  EXPECT_TRUE(h);  // still there until the frame ends
  EXPECT_TRUE(go->isDestroying());
  Step();
  EXPECT_FALSE(h);
  EXPECT_FALSE(hr);
  EXPECT_FALSE(hc);
  EXPECT_EQ(h.Get(), nullptr);
  // The frame in which it was destroyed still updated it first.
  EXPECT_EQ(events, (std::vector<std::string>{"r.Update", "r.OnDisable", "r.OnDestroy"}));
  EXPECT_EQ(Find("Doomed"), nullptr);

  // Misuse is silent.
  Destroy(nullptr);
  // The handle gives null by now, so this is another Destroy of null and not of a stale pointer.
  Destroy(h.Get());
  Step();
}

// Two steps of 0.1 count 0.2 of the 0.3 seconds, five steps at time scale 0 add nothing, and one
// more step of 0.1 completes the delay.
TEST_F(SceneTest, DelayedDestroyCountsGameTime) {
  GameObject* go = Make("Later");
  Handle<GameObject> h(go);
  Destroy(go, 0.3f);
  Step(0.1, 2);
  EXPECT_TRUE(h);
  engine().clock().timeScale = 0;
  Step(0.1, 5);
  EXPECT_TRUE(h) << "paused game time must not count";
  engine().clock().timeScale = 1;
  Step(0.1);
  EXPECT_FALSE(h);
}

TEST_F(SceneTest, DestroyingAComponentLeavesTheObject) {
  GameObject* go = Make("Keep");
  Handle<Recorder> rec(go->AddComponent<Recorder>());
  Destroy(rec.Get());
  Step();
  EXPECT_FALSE(rec);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(Find("Keep"), go);
}

TEST_F(SceneTest, FindSeesOnlyActiveObjectsButChildFindSeesAll) {
  GameObject* root = Make("Root");
  GameObject* a = Make("A", root);
  GameObject* b = Make("B", a);
  a->SetActive(false);
  // B is active itself, but its inactive parent hides it from scene-wide lookups.
  EXPECT_EQ(Find("B"), nullptr);
  EXPECT_EQ(Find("Root/A/B"), nullptr);
  EXPECT_EQ(root->FindChild("A/B"), b);
  EXPECT_EQ(root->transform()->Find("A")->gameObject(), a);
  a->SetActive(true);
  EXPECT_EQ(Find("B"), b);
  EXPECT_EQ(Find("Root/A/B"), b);
  EXPECT_EQ(Find("/Root/A"), a);
  EXPECT_EQ(Find("Root/Missing"), nullptr);
  EXPECT_EQ(Find("A/B"), nullptr) << "a path starts at a root";

  // Depth first, roots in creation order.
  GameObject* first = Make("Twin", root);
  // Root was created earlier and its whole subtree is searched before the next root, so the nested
  // Twin is found ahead of this one.
  Make("Twin");
  EXPECT_EQ(Find("Twin"), first);
}

TEST_F(SceneTest, ComponentLookupMatchesBaseClassesAndParents) {
  GameObject* parent = Make("P");
  auto* d = parent->AddComponent<Derived>();
  GameObject* child = Make("C", parent);
  EXPECT_EQ(parent->GetComponent<Base>(), d);
  // GetComponent looks at the object alone; the parent's component is reached only through
  // GetComponentInParent.
  EXPECT_EQ(child->GetComponent<Base>(), nullptr);
  EXPECT_EQ(child->GetComponentInParent<Base>(), d);
  EXPECT_EQ(parent->GetComponentInChildren<Derived>(), d);
  Make("Other")->AddComponent<Base>();
  // The two matches are the Derived on P and the plain Base on Other.
  EXPECT_EQ(scene().FindObjectsOfType<Base>().size(), 2u);
  // P exists but has no Recorder. Unlike Find, this lookup logs a miss with the object's name, so
  // the captured log must be cleared before the silent lookup is checked.
  EXPECT_EQ(scene().Get<Recorder>("P"), nullptr);
  EXPECT_TRUE(Log::CapturedContains("\"P\""));
  Log::ClearCaptured();
  EXPECT_EQ(Find("Nothing"), nullptr);
  EXPECT_TRUE(Log::Captured().empty()) << "plain lookups are silent";
}

TEST_F(SceneTest, InstantiateCopiesSubtreeAndRemapsInnerReferences) {
  GameObject* outside = Make("Outside");
  GameObject* model = Make("Model");
  model->transform()->SetLocalPosition({1, 2, 0});
  GameObject* inner = Make("Inner", model);
  inner->SetActive(false);
  auto* rec = inner->AddComponent<Recorder>();
  auto* link = model->AddComponent<Linker>();
  link->target = inner;
  link->recorder = rec;
  // One reference points outside the model and one inside, so a copy must keep the first and
  // redirect the second.
  link->list = {Handle<GameObject>(outside), Handle<GameObject>(inner)};

  GameObject* holder = Make("Holder");
  holder->transform()->SetLocalPosition({10, 0, 0});
  GameObject* copy = Instantiate(model, holder);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Model");
  EXPECT_EQ(copy->transform()->localPosition(), (Vector3{1, 2, 0}));
  // The local position is carried over unchanged, so the holder's offset adds to it: (10, 0, 0) +
  // (1, 2, 0) = (11, 2, 0).
  EXPECT_EQ(copy->transform()->position(), (Vector3{11, 2, 0}));
  GameObject* innerCopy = copy->FindChild("Inner");
  ASSERT_NE(innerCopy, nullptr);
  EXPECT_FALSE(innerCopy->activeSelf());

  auto* linkCopy = copy->GetComponent<Linker>();
  EXPECT_EQ(linkCopy->target.Get(), innerCopy);
  EXPECT_EQ(linkCopy->recorder.Get(), innerCopy->GetComponent<Recorder>());
  EXPECT_EQ(linkCopy->list[0].Get(), outside);
  EXPECT_EQ(linkCopy->list[1].Get(), innerCopy);
  EXPECT_EQ(link->target.Get(), inner) << "the model keeps its own references";
}

TEST_F(SceneTest, InstantiateOfDetachedTemplateRunsAwakeOnlyOnCopy) {
  // A detached object is not in the scene, so adding a component wakes nothing and Find later sees
  // just the copy.
  auto prefab = Scene::CreateDetached("Prefab");
  prefab->AddComponent<Recorder>()->label = "p";
  EXPECT_TRUE(events.empty());
  GameObject* a = Instantiate(prefab.get());
  EXPECT_EQ(events, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  EXPECT_EQ(Find("Prefab"), a);
}

TEST_F(SceneTest, ReparentingKeepsWorldPlacementAndSiblingOrder) {
  GameObject* p = Make("P");
  p->transform()->SetLocalPosition({5, 5, 0});
  p->transform()->SetLocalScale({2, 2, 1});
  GameObject* c = Make("C");
  c->transform()->SetPosition({7, 9, 0});
  c->SetParent(p);
  EXPECT_EQ(c->transform()->position(), (Vector3{7, 9, 0}));
  // The parent's offset and scale are taken out again: (7 - 5) / 2 = 1 and (9 - 5) / 2 = 2.
  EXPECT_EQ(c->transform()->localPosition(), (Vector3{1, 2, 0}));
  GameObject* d = Make("D", p);
  // D was added behind C; moving it to index 0 pushes C to 1.
  d->SetSiblingIndex(0);
  EXPECT_EQ(p->GetChild(0), d);
  EXPECT_EQ(c->GetSiblingIndex(), 1);
  c->SetParent(c);  // a cycle is refused
  EXPECT_EQ(c->parent(), p);
}

// Children taken from the front, the back and the middle, put back and reordered, keep
// the order and indices of a plain list.
TEST_F(SceneTest, SiblingOrderHoldsThroughMovesAtEitherEnd) {
  std::mt19937 rng(3);
  GameObject* parent = Make("Parent");
  GameObject* elsewhere = Make("Elsewhere");
  // The plain list that the scene's order is checked against; each change below is made to both.
  std::vector<GameObject*> model;
  for (int i = 0; i < 60; ++i) model.push_back(Make("C" + std::to_string(i), parent));
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE(step);
    switch (rng() % 4) {
      case 0:
        if (!model.empty()) {  // out from the front, the back or anywhere
          // Front is taken in about a third of the draws, the back in two ninths, and a random
          // place in the rest, so both ends are hit often.
          size_t at = rng() % 3 == 0 ? 0 : rng() % 3 == 0 ? model.size() - 1 : rng() % model.size();
          model[at]->SetParent(elsewhere);
          model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
        }
        break;
      case 1:
        if (elsewhere->childCount() > 0) {
          // A child that comes back joins at the end, whatever index it had before.
          GameObject* back = elsewhere->GetChild(0);
          back->SetParent(parent);
          model.push_back(back);
        }
        break;
      case 2:
        if (!model.empty()) {
          // `to` counts in the list after the removal: moving index 1 of a, b, c, d to 3 first
          // leaves a, c, d and then gives a, c, d, b.
          size_t from = rng() % model.size(), to = rng() % model.size();
          GameObject* moved = model[from];
          moved->SetSiblingIndex(static_cast<int>(to));
          model.erase(model.begin() + static_cast<std::ptrdiff_t>(from));
          model.insert(model.begin() + static_cast<std::ptrdiff_t>(to), moved);
        }
        break;
      default:
        model.push_back(Make("New", parent));
        break;
    }
    // A fatal check, because the loop below would ask for children that are not there if the
    // counts differed.
    ASSERT_EQ(parent->childCount(), static_cast<int>(model.size()));
    for (size_t i = 0; i < model.size(); ++i) {
      ASSERT_EQ(parent->GetChild(static_cast<int>(i)), model[i]);
      ASSERT_EQ(model[i]->GetSiblingIndex(), static_cast<int>(i));
    }
  }
  // Destroying every child, first to last, leaves the parent empty.
  for (GameObject* child : model) Destroy(child);
  // The loop only marked the children; they leave the parent during this step.
  Step();
  EXPECT_EQ(parent->childCount(), 0);
}

}  // namespace
