/*
 * Checks that both singleton bases hand out one shared instance: a plain object, and a component
 * living on a scene object. Destroyed objects are checked after Step(), through handles that turn
 * false once their target is gone.
 */
#include <gtest/gtest.h>

#include "foundation/Singleton.h"
#include "tests/game_harness/GameHarness.h"

namespace {

int constructed = 0;

class Counter : public Singleton<Counter> {
  friend class Singleton<Counter>;
  // Private, so only the befriended base can construct a Counter.
  Counter() { ++constructed; }
};

class Manager : public engine::Component, public SingletonMono<Manager> {
  ENGINE_COMPONENT(Manager)
};

class SingletonTest : public testing_support::GameTest {};

TEST_F(SingletonTest, PlainInstanceIsMadeOnce) {
  constructed = 0;
  Counter* a = Counter::Instance();
  EXPECT_EQ(Counter::Instance(), a);
  EXPECT_EQ(constructed, 1);
}

TEST_F(SingletonTest, ComponentInstanceReplacesStraysAndComesBackAfterDestruction) {
  engine::GameObject* stray = Make("Stray");
  // Added directly and not through Instance(), so this copy must give way to the one made below.
  stray->AddComponent<Manager>();
  engine::Handle<engine::GameObject> strayHandle(stray);

  Manager* m = Manager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject()->name(), "Manager");
  EXPECT_EQ(Manager::Instance(), m);
  Step();
  EXPECT_FALSE(strayHandle);

  engine::Handle<Manager> old(m);
  scene().Destroy(m->gameObject());
  Step();
  EXPECT_FALSE(old);
  // The old instance is gone, so this call has to build a new one instead of returning a stale
  // pointer.
  Manager* again = Manager::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsAlive());
  EXPECT_EQ(scene().FindObjectsOfType<Manager>().size(), 1u);
}

}  // namespace
