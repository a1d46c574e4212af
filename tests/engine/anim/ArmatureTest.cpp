/*
 * Steps an Armature through engine frames and checks which events fire, in what order, and what
 * state is left behind. SetUp loads a small two-animation model and hooks one listener that writes
 * every event into a shared log. A test then calls Play, lets Step move the clock, and compares
 * the log with the play count, the current time and the playing and completed flags. The log is
 * never emptied by the fixture's own code, so a test that plays several times clears it between
 * runs.
 */
#include <gtest/gtest.h>

#include "engine/anim/Armature.h"
#include "engine/core/Clock.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// Times and steps are mostly binary fractions such as 0.125 and 0.25, which floats hold exactly,
// so a step can land right on an event without rounding past or short of it.
const char* kKnight = R"({
  "animations": {
    "attack": {"duration": 1, "events": [{"name": "start", "time": 0}, {"name": "hit", "time": 0.25},
                                         {"name": "mid", "time": 0.5}, {"name": "end", "time": 1}]},
    "wait": {"duration": 0.5, "events": [{"name": "idle", "time": 0}]}
  }})";

class ArmatureTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The base part comes first, because Make and AddComponent below need a running engine.
    EngineTest::SetUp();
    std::string errors;
    data = ArmatureData::FromJson(nlohmann::ordered_json::parse(kKnight), "knight.json", &errors);
    ASSERT_TRUE(data);
    ASSERT_EQ(errors, "");
    arm = Make("Knight")->AddComponent<Armature>();
    arm->armatureData = data;
    // Frame events all share one type and differ by name, so the log takes the name for them and
    // the type for the two loop events.
    for (const char* type : {ArmatureEvent::kFrameEvent, ArmatureEvent::kLoopComplete, ArmatureEvent::kComplete})
      arm->AddEventListener(type, [this](const ArmatureEvent& e) {
        log.push_back(e.type == ArmatureEvent::kFrameEvent ? e.name : e.type);
      });
  }
  std::shared_ptr<ArmatureData> data;
  // A plain pointer without ownership, set anew by SetUp for each test.
  Armature* arm = nullptr;
  std::vector<std::string> log;
};

// Events are compared as a complete ordered list, so a missing, doubled or misplaced one fails the
// case.
TEST_F(ArmatureTest, EveryEventCrossedInAStepFires) {
  using Log = std::vector<std::string>;
  // A playTimes of 0 loops without end. The expected playCount is the number of finished loops,
  // and time is the position inside the current one.
  struct Case {
    const char* name;
    int playTimes;
    float timeScale;
    std::vector<double> steps;
    Log expected;
    int playCount;
    float time;
    bool playing;
  };
  // A step of 2.5 s over a 1 s animation finishes two loops and stops at 0.5 in the third, having
  // fired "mid". With two counted loops, a 10 s step ends at time 1 and the surplus is dropped. At
  // the end the order is the last frame event, then loopComplete, then complete. With a time scale
  // of 4, each 0.0625 s step moves 0.25 s.
  const std::vector<Case> cases = {
      {"first step fires the event at time 0", 1, 1, {0.125}, {"start"}, 0, 0.125f, true},
      {"an event fires when time reaches it", 1, 1, {0.125, 0.125}, {"start", "hit"}, 0, 0.25f, true},
      {"one step to the end completes", 1, 1, {1}, {"start", "hit", "mid", "end", "loopComplete", "complete"}, 1, 1, false},
      {"a long step spans loops", 0, 1, {2.5},
       {"start", "hit", "mid", "end", "loopComplete", "start", "hit", "mid", "end", "loopComplete", "start", "hit",
        "mid"}, 2, 0.5f, true},
      {"a long step stops at the last counted loop", 2, 1, {10},
       {"start", "hit", "mid", "end", "loopComplete", "start", "hit", "mid", "end", "loopComplete", "complete"}, 2, 1,
       false},
      {"own time scale multiplies the step", 1, 4, {0.0625, 0.0625}, {"start", "hit", "mid"}, 0, 0.5f, true},
      {"time scale 0 holds", 0, 0, {5}, {}, 0, 0, true},
  };
  // All cases share one component. Play puts the time and the play count back to the start, so
  // only the log and the time scale have to be set by hand.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    arm->timeScale = c.timeScale;
    arm->Play("attack", c.playTimes);
    for (double dt : c.steps) Step(dt);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(arm->playCount(), c.playCount);
    EXPECT_FLOAT_EQ(arm->currentTime(), c.time);
    EXPECT_EQ(arm->isPlaying(), c.playing);
  }
}

TEST_F(ArmatureTest, PlayFromAnEventDropsTheRestOfTheStep) {
  // This listener joins the one from SetUp and doesn't replace it, so "hit" is still logged.
  arm->AddEventListener(ArmatureEvent::kFrameEvent, [this](const ArmatureEvent& e) {
    if (e.name == "hit") {
      // While an event is dispatched, the current time stands at that event and not at the end of
      // the step: 0.25, although the step is 3 s long.
      EXPECT_FLOAT_EQ(e.armature->currentTime(), 0.25f);
      e.armature->Play("wait", 0);
    }
  });
  arm->Play("attack", 1);
  Step(3);
  // "mid" and "end" of the attack are dropped, and "wait" starts at 0 without the rest of the step.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "hit"}));
  EXPECT_EQ(arm->lastAnimationName(), "wait");
  EXPECT_FLOAT_EQ(arm->currentTime(), 0);
  EXPECT_TRUE(arm->isPlaying());
  EXPECT_FALSE(arm->isCompleted());
  // "idle" lies at time 0 of "wait", and it fires only when the next step moves the new animation
  // on.
  Step(0.125);
  EXPECT_EQ(log.back(), "idle");
  EXPECT_FLOAT_EQ(arm->currentTime(), 0.125f);
}

TEST_F(ArmatureTest, LoopCountsAndCompletionFireOnce) {
  struct Case {
    int playTimes;
    int loops, completes, playCount;
    bool playing, completed;
  };
  // Over 5.5 s, the run of three loops ends at 3 s and nothing more is counted after that. The
  // endless run passes the ends at 1, 2, 3, 4 and 5 s and is still inside its sixth loop, so it
  // never completes.
  for (const Case& c : std::vector<Case>{{3, 3, 1, 3, false, true}, {0, 5, 0, 5, true, false}}) {
    SCOPED_TRACE(c.playTimes);
    log.clear();
    arm->Play("attack", c.playTimes);
    StepSeconds(5.5, 0.125);
    EXPECT_EQ(std::count(log.begin(), log.end(), "loopComplete"), c.loops);
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete"), c.completes);
    EXPECT_EQ(arm->playCount(), c.playCount);
    EXPECT_EQ(arm->isPlaying(), c.playing);
    EXPECT_EQ(arm->isCompleted(), c.completed);
  }
  // Playing again clears the completion.
  arm->Play("attack", 1);
  EXPECT_FALSE(arm->isCompleted());
  EXPECT_EQ(arm->playCount(), 0);
}

TEST_F(ArmatureTest, GotoAndPlayByTimeStopAndMisuse) {
  // Starting at 0.5 skips "start" and "hit" without firing them. The step of 0.25 s then leads to
  // 0.75.
  arm->GotoAndPlayByTime("attack", 0.5f, 1);
  Step(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"mid"}));  // an event at the start time is still ahead
  EXPECT_FLOAT_EQ(arm->currentTime(), 0.75f);

  // Stop freezes the position and keeps the animation name, and it doesn't count as completion.
  // The step after it must change nothing.
  arm->Stop();
  Step(1);
  EXPECT_FALSE(arm->isPlaying());
  EXPECT_FALSE(arm->isCompleted());
  EXPECT_EQ(arm->lastAnimationName(), "attack");
  EXPECT_FLOAT_EQ(arm->currentTime(), 0.75f);

  // An unknown name is logged and otherwise ignored: the last animation name stays, and the
  // stopped armature isn't started.
  arm->Play("no_such_animation", 1);
  EXPECT_EQ(arm->lastAnimationName(), "attack");
  EXPECT_FALSE(arm->isPlaying());
  EXPECT_TRUE(engine::Log::CapturedContains("no_such_animation"));

  arm->GotoAndPlayByTime("wait", 99, 1);  // clamped to the end: the next step completes it
  Step(0.01);
  EXPECT_TRUE(arm->isCompleted());

  // With no armatureData set there is nothing to play, so Play leaves the component idle and the
  // step has to get through without data.
  Armature* bare = Make("Bare")->AddComponent<Armature>();
  bare->Play("attack");
  Step();
  EXPECT_FALSE(bare->isPlaying());
}

TEST_F(ArmatureTest, AdvancesOnGameTimeOnlyWhileActive) {
  arm->Play("attack", 0);
  // The global scale applies to the step as well: 0.5 s at scale 0.5 moves the animation by 0.25
  // s. After that, an inactive object and a disabled component must each hold it there on their
  // own.
  Time::SetTimeScale(0.5f);
  Step(0.5);
  EXPECT_FLOAT_EQ(arm->currentTime(), 0.25f);
  arm->gameObject()->SetActive(false);
  Step(0.5);
  EXPECT_FLOAT_EQ(arm->currentTime(), 0.25f);
  arm->gameObject()->SetActive(true);
  arm->SetEnabled(false);
  Step(0.5);
  EXPECT_FLOAT_EQ(arm->currentTime(), 0.25f);
}

TEST_F(ArmatureTest, CopiesKeepStateButNotListeners) {
  arm->Play("attack", 0);
  Step(0.25);
  // Drops the "start" and "hit" logged before the copy was made, so anything found at the end can
  // only come from the later step.
  log.clear();
  GameObject* copy = Instantiate(arm->gameObject());
  auto* twin = copy->GetComponent<Armature>();
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->lastAnimationName(), "attack");
  twin->Play("attack", 1);
  // The original still has its listener. Stopping it keeps it from writing to the log, so an empty
  // log shows that the twin came without listeners.
  arm->Stop();
  Step(2);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(twin->isCompleted());
}

// A loop far shorter than a step (a tiny duration from a file, a huge time scale) once
// spun for ever: float time stopped advancing, or billions of loops were owed.
TEST_F(ArmatureTest, AStepOwingCountlessLoopsStillReturns) {
  struct Case {
    const char* name;
    const char* json;
    float timeScale;
  };
  // A 1/30 s step over a loop of 1e-9 s owes about 33 million loops. At a time scale of 1e9 the
  // same step is about 33 million seconds long, which is about 67 million loops of 0.5 s.
  const std::vector<Case> cases = {
      {"a loop too short for float time", R"({"animations": {"blink": {"duration": 1e-9}}})", 1},
      {"a huge time scale", R"({"animations": {"blink": {"duration": 0.5, "events": [{"name": "e", "time": 0}]}}})",
       1e9f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string errors;
    arm->armatureData = ArmatureData::FromJson(nlohmann::ordered_json::parse(c.json), "blink.json", &errors);
    ASSERT_EQ(errors, "");
    arm->timeScale = c.timeScale;
    arm->Play("blink", 0);
    Step(1.0 / 30, 2);
    EXPECT_TRUE(arm->isPlaying());
    // Some loops must be counted, yet far fewer than are owed, so the work of a step has to stay
    // bounded. The animation must also go on playing, since it loops without end.
    EXPECT_GT(arm->playCount(), 1);
    EXPECT_LT(arm->playCount(), 100000);
  }
}

}  // namespace
