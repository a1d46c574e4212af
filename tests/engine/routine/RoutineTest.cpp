/*
 * Steps the engine frame by frame and checks when coroutine routines resume and what ends them.
 * The coroutines at file level report through references to counters, flags or a log; the tests
 * start them on an Owner component, call Step and compare the results. A routine's first segment
 * runs inside StartRoutine, so the expected counts include one run before the first Step. Later
 * tests change the runner's state from within, by deactivating the owner or by starting routines
 * while another is torn down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/RoutineRunner.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

class Owner : public Component {
  ENGINE_COMPONENT(Owner)
 public:
  std::vector<std::string>* log = nullptr;
  void Update() override {
    if (log) log->push_back("Update");
  }
  void OnDestroy() override {
    if (log) log->push_back("OnDestroy");
  }
};

class RoutineTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    owner = Make("Owner")->AddComponent<Owner>();
  }
  Owner* owner = nullptr;
  std::vector<std::string> log;
};

// The coroutine frame holds a reference to log, not a copy, so the caller's vector must outlive
// every resume. The same goes for the counters and flags handed to the other routines.
Routine Steps(std::vector<std::string>& log) {
  log.push_back("first");
  co_await NextFrame{};
  log.push_back("second");
  co_await NextFrame{};
  log.push_back("third");
}

TEST_F(RoutineTest, FirstSegmentRunsAtOnceThenOncePerFrame) {
  RoutineHandle h = StartRoutine(owner, Steps(log));
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(h.IsRunning());
  Step();
  EXPECT_EQ(log.back(), "second");
  Step();
  EXPECT_EQ(log.back(), "third");
  EXPECT_FALSE(h.IsRunning());
  StopRoutine(h);  // stopping a finished routine is silent
}

Routine Wait(float seconds, bool realtime, int& done) {
  if (realtime)
    co_await WaitForSecondsRealtime(seconds);
  else
    co_await WaitForSeconds(seconds);
  ++done;
}

// Five frames of 0.1 cover the 0.5 second real wait but add nothing to game time at scale 0. At
// scale 1 the game wait still needs its full length: four frames give 0.4, the fifth ends it.
TEST_F(RoutineTest, GameWaitsHoldAtTimeScaleZeroWhileRealWaitsGoOn) {
  int game = 0, real = 0;
  StartRoutine(owner, Wait(0.5f, false, game));
  StartRoutine(owner, Wait(0.5f, true, real));
  engine().clock().timeScale = 0;
  Step(0.1, 5);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  engine().clock().timeScale = 1;
  Step(0.1, 4);
  EXPECT_EQ(game, 0);
  Step(0.1);
  EXPECT_EQ(game, 1);
}

TEST_F(RoutineTest, SecondsWaitResumesOnFirstFrameThatReachesIt) {
  int done = 0;
  StartRoutine(owner, Wait(0.1f, false, done));
  Step(0.05);
  EXPECT_EQ(done, 0);
  Step(0.05);
  EXPECT_EQ(done, 1);
  // A zero wait still waits for the next frame.
  StartRoutine(owner, Wait(0, false, done));
  EXPECT_EQ(done, 1);
  Step();
  EXPECT_EQ(done, 2);
}

Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame{};
  }
}

// ticks is 1 after the start and 3 after two frames with the component disabled. Deactivating the
// object ends the routine within the SetActive call, and reactivating it does not bring the
// routine back.
TEST_F(RoutineTest, StopsWithObjectDeactivationButNotComponentDisable) {
  int ticks = 0;
  RoutineHandle h = StartRoutine(owner, Forever(ticks));
  owner->SetEnabled(false);
  Step(1.0 / 30, 2);
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(h.IsRunning());
  owner->gameObject()->SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  owner->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(ticks, 3);
  // Starting on an inactive object is refused.
  owner->gameObject()->SetActive(false);
  EXPECT_FALSE(StartRoutine(owner, Forever(ticks)).IsRunning());
  EXPECT_FALSE(StartRoutine(nullptr, Forever(ticks)).IsRunning());
}

TEST_F(RoutineTest, StopsWhenOwnerIsDestroyed) {
  int ticks = 0;
  RoutineHandle h = StartRoutine(owner, Forever(ticks));
  Destroy(owner->gameObject());
  Step();
  EXPECT_FALSE(h.IsRunning());
}

Routine AwaitOther(RoutineHandle other, bool& after) {
  co_await other;
  after = true;
}

Routine Nested(std::vector<std::string>& log, int& ticks) {
  log.push_back("outer");
  co_await Forever(ticks);
  log.push_back("never");
}

// The worker has its own StartRoutine and is merely awaited through a handle, so it outlives its
// waiter: one tick at the start and two frames give 3. Forever inside Nested is awaited directly
// and therefore ends with the outer routine.
TEST_F(RoutineTest, StoppingAWaiterLeavesAwaitedRoutineButStopsNestedOnes) {
  int ticks = 0;
  bool after = false;
  RoutineHandle worker = StartRoutine(owner, Forever(ticks));
  RoutineHandle waiter = StartRoutine(owner, AwaitOther(worker, after));
  Step();
  StopRoutine(waiter);
  Step();
  EXPECT_TRUE(worker.IsRunning());
  EXPECT_EQ(ticks, 3);

  int nestedTicks = 0;
  RoutineHandle outer = StartRoutine(owner, Nested(log, nestedTicks));
  EXPECT_EQ(nestedTicks, 1) << "a nested routine starts at once";
  Step();
  EXPECT_EQ(nestedTicks, 2);
  StopRoutine(outer);
  Step();
  EXPECT_EQ(nestedTicks, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
}

Routine Finishes(int& n) {
  ++n;
  co_await NextFrame{};
  ++n;
}

Routine AwaitNested(int& n, bool& after) {
  co_await Finishes(n);
  after = true;
}

TEST_F(RoutineTest, AwaitingRoutinesGoesOnWhenTheyEnd) {
  int n = 0;
  bool after = false;
  StartRoutine(owner, AwaitNested(n, after));
  EXPECT_EQ(n, 1);
  Step();
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(after) << "the outer routine goes on in the frame the nested one ends";

  bool separate = false;
  RoutineHandle worker = StartRoutine(owner, Finishes(n));
  StartRoutine(owner, AwaitOther(worker, separate));
  // Two frames leave open whether the waiter goes on in the frame the worker ends or in the one
  // after.
  Step();
  Step();
  EXPECT_TRUE(separate);
}

Routine Predicates(bool& flag, std::vector<std::string>& log) {
  co_await WaitUntil([&] { return flag; });
  log.push_back("until");
  co_await WaitWhile([&] { return flag; });
  log.push_back("while");
}

TEST_F(RoutineTest, WaitUntilAndWhilePollEachFrame) {
  bool flag = false;
  StartRoutine(owner, Predicates(flag, log));
  Step(1.0 / 30, 3);
  EXPECT_TRUE(log.empty());
  flag = true;
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"until"}));
  flag = false;
  Step();
  EXPECT_EQ(log.back(), "while");
}

Routine Stamp(std::vector<std::string>& log, const char* what, bool endOfFrame) {
  if (endOfFrame)
    co_await WaitForEndOfFrame{};
  else
    co_await NextFrame{};
  log.push_back(what);
}

class Destroyer : public Component {
  ENGINE_COMPONENT(Destroyer)
 public:
  std::vector<std::string>* log = nullptr;
  GameObject* victim = nullptr;
  void Update() override {
    log->push_back("Update");
    Destroy(victim);
  }
};

// The three Update entries come from the owner, the victim and the Destroyer. Destroy is called
// during Update, yet OnDestroy is logged after the resumed routine, so routines of that frame
// still run before the victim goes.
TEST_F(RoutineTest, FrameOrderUpdateRoutinesDestroyEndOfFrame) {
  owner->log = &log;
  GameObject* victim = Make("Victim");
  victim->AddComponent<Owner>()->log = &log;
  auto* d = Make("D")->AddComponent<Destroyer>();
  d->log = &log;
  d->victim = victim;
  StartRoutine(owner, Stamp(log, "routine", false));
  StartRoutine(owner, Stamp(log, "endOfFrame", true));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Update", "Update", "Update", "routine", "OnDestroy", "endOfFrame"}));
}

Routine SelfStop(Component* owner, int& n) {
  ++n;
  co_await NextFrame{};
  owner->gameObject()->SetActive(false);  // stops this very routine
  ++n;
  co_await NextFrame{};
  ++n;
}

// Deactivation cannot cut off the segment that is running: it goes on to its next co_await, which
// takes n to 2. The third increment is never reached, even once the owner is active again.
TEST_F(RoutineTest, RoutineDeactivatingItsOwnerEndsAfterThatSegment) {
  int n = 0;
  RoutineHandle h = StartRoutine(owner, SelfStop(owner, n));
  Step();
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(h.IsRunning());
  owner->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(n, 2);
}

// Starts routines from its destructor, as a local of a routine may when the frame goes.
struct StartsRoutinesWhenDestroyed {
  Component* owner;
  int* ticks;
  ~StartsRoutinesWhenDestroyed() {
    for (int i = 0; i < 64; ++i) StartRoutine(owner, Forever(*ticks));
  }
};

Routine HoldsStarter(Component* owner, int& ticks) {
  // The loop below never ends, so this local is destroyed when a stop destroys the frame. It is
  // built in place; a copy would start another 64 routines on its own destruction.
  StartsRoutinesWhenDestroyed starter{owner, &ticks};
  for (;;) co_await NextFrame{};
}

// Each way of stopping destroys a frame whose local calls StartRoutine in the middle of the stop.
// The 64 new routines tick at once and again in the next frame, giving 128, so stopping all and
// clearing must also spare routines added during the call.
TEST_F(RoutineTest, StoppingARoutineWhoseFrameStartsOthersIsSafe) {
  struct Case {
    const char* name;
    std::function<void(RoutineRunner&, const RoutineHandle&)> stop;
  };
  const std::vector<Case> cases = {
      {"stop", [](RoutineRunner&, const RoutineHandle& h) { StopRoutine(h); }},
      {"stop all", [this](RoutineRunner&, const RoutineHandle&) { StopAllRoutines(owner); }},
      {"clear", [](RoutineRunner& runner, const RoutineHandle&) { runner.Clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Routines left from the previous pass refer to that pass's counters, which no longer exist,
    // so they must go before the next Step.
    engine().routines().Clear();
    int ticks = 0, others = 0;
    RoutineHandle h = StartRoutine(owner, HoldsStarter(owner, ticks));
    StartRoutine(owner, Forever(others));  // an entry after the stopped one
    c.stop(engine().routines(), h);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(ticks, 64);
    Step();
    EXPECT_EQ(ticks, 128) << "the routines started while stopping run on";
  }
}

Routine DeactivatesOwner(Component* owner, bool wait) {
  if (wait) co_await NextFrame{};
  owner->gameObject()->SetActive(false);
}

Routine AwaitsDeactivator(Component* owner, bool wait, int& after) {
  co_await DeactivatesOwner(owner, wait);
  ++after;
  co_await NextFrame{};
  ++after;
}

TEST_F(RoutineTest, NestedRoutineDeactivatingItsOwnerEndsTheOuterOne) {
  for (bool wait : {false, true}) {
    SCOPED_TRACE(wait ? "in a later frame" : "in its first segment");
    // The first pass leaves the owner inactive. Without this line the second StartRoutine would be
    // refused and the checks would hold with nothing run.
    owner->gameObject()->SetActive(true);
    int after = 0;
    RoutineHandle h = StartRoutine(owner, AwaitsDeactivator(owner, wait, after));
    Step(1.0 / 30, 3);
    EXPECT_FALSE(owner->gameObject()->activeSelf());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(after, 0);
  }
}

}  // namespace
