/*
 * Pins what ArmatureData::FromJson makes of animation JSON: times in seconds, lists in time order,
 * and an error text for what it can't use. Each test parses its text into an ordered_json first,
 * hands that over with a file name and an error string, and then inspects the returned data. A bad
 * entry costs only itself, or only the one value at fault, while its neighbours are kept.
 */
#include <gtest/gtest.h>

#include "engine/anim/ArmatureData.h"
#include "engine/core/Log.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

TEST(ArmatureDataTest, ReadsTimesInSecondsOrFramesSortedByTime) {
  std::string errors;
  // At 10 frames a second, 8 frames make 0.8 s and "hit" at frame 4 falls at 0.4 s, so it sorts
  // behind "swing" at 0.1 s although it is listed first. "wait" brings its own rate of 4, which
  // puts frame 2 at 0.5 s.
  auto data = ArmatureData::FromJson(Json::parse(R"({
    "frameRate": 10,
    "animations": {
      "attack": {"frameCount": 8,
                 "events": [{"name": "hit", "frame": 4}, {"name": "swing", "time": 0.1}],
                 "frames": [{"sprite": "atk_1", "time": 0.4, "x": 0.5, "y": -0.25}, {"sprite": "atk_0", "frame": 0}]},
      "wait": {"duration": 1.5, "frameRate": 4, "events": [{"name": "blink", "frame": 2}]}
    }})"), "knight.json", &errors);
  ASSERT_TRUE(data);
  EXPECT_EQ(errors, "");
  const ArmatureAnimation* attack = data->FindAnimation("attack");
  ASSERT_NE(attack, nullptr);
  EXPECT_FLOAT_EQ(attack->duration, 0.8f);
  ASSERT_EQ(attack->events.size(), 2u);
  EXPECT_EQ(attack->events[0].name, "swing");
  EXPECT_FLOAT_EQ(attack->events[1].time, 0.4f);
  // FrameAt gives the latest frame whose time has been reached: 0.39 still shows the frame from 0,
  // and exactly 0.4 already shows the next.
  EXPECT_EQ(attack->FrameAt(0.39f)->sprite, "atk_0");
  EXPECT_EQ(attack->FrameAt(0.4f)->sprite, "atk_1");
  EXPECT_EQ(attack->FrameAt(0.4f)->offset, (Vector2{0.5f, -0.25f}));
  EXPECT_FLOAT_EQ(data->FindAnimation("wait")->events[0].time, 0.5f);  // its own frame rate
  EXPECT_EQ(data->FindAnimation("run"), nullptr);
  // Parsing only records sprite names. No sprite is bound to them here, so the lookup gives null
  // even for a name a frame uses.
  EXPECT_EQ(data->FindSprite("atk_0"), nullptr);
}

TEST(ArmatureDataTest, BadEntriesAreReportedWithFileAndPointerAndSkipped) {
  struct Case {
    const char* json;
    const char* error;       // expected within the error text
    size_t animations;       // kept
    size_t eventsOfFirst;    // kept on the first kept animation
  };
  // The pointer counts entries as written in the file, so the bad event is events/0 even though
  // the good one after it ends up first. An event exactly at the duration is still inside. In a
  // JSON pointer a slash within a key is written ~1, hence a~1b.
  const std::vector<Case> cases = {
      {R"([1, 2])", "a.json: /: expected an object", 0, 0},
      {R"({"animations": []})", "a.json: /animations: expected an object", 0, 0},
      {R"({"animations": {"x": {"events": []}}})", "/animations/x: missing duration or frameCount", 0, 0},
      {R"({"animations": {"x": {"duration": -1}, "y": {"duration": 1}}})", "/animations/x/duration: must be positive", 1, 0},
      {R"({"animations": {"x": {"frameCount": 3}}})", "/animations/x/frameCount: a frame count needs a frameRate", 0, 0},
      {R"({"animations": {"x": {"duration": 1, "events": [{"name": "hit", "time": 2}, {"name": "ok", "time": 1}]}}})",
       "/animations/x/events/0/time: outside the animation", 1, 1},
      {R"({"animations": {"x": {"duration": 1, "events": [{"time": 0.5}, 7]}}})",
       "/animations/x/events/0/name: expected an event name", 1, 0},
      {R"({"animations": {"x": {"duration": 1, "events": [7]}}})", "/animations/x/events/0: expected an object", 1, 0},
      {R"({"animations": {"x": {"duration": 1, "frames": [{"sprite": "a", "time": 0, "x": "far"}]}}})",
       "/animations/x/frames/0/x: expected a number", 1, 0},
      {R"({"animations": {"a/b": {"duration": 1, "speed": 2}}})", "/animations/a~1b/speed: unknown field", 1, 0},
  };
  Log::SetEnabled(false);
  Log::StartCapture();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Without this, a message left from an earlier case could satisfy the log check below.
    Log::ClearCaptured();
    std::string errors;
    auto data = ArmatureData::FromJson(Json::parse(c.json), "a.json", &errors);
    EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    EXPECT_TRUE(Log::CapturedContains(c.error));
    // A null result and a result without animations both count as nothing kept.
    size_t kept = data ? data->animations.size() : 0;
    EXPECT_EQ(kept, c.animations);
    if (kept > 0) {
      EXPECT_EQ(data->animations[0].events.size(), c.eventsOfFirst);
    }
  }
  Log::StopCapture();
}

// The two axes are read on their own: the unusable x stays 0, while y still takes its 2.
TEST(ArmatureDataTest, BadOffsetKeepsTheFrameAtZero) {
  std::string errors;
  auto data = ArmatureData::FromJson(
      Json::parse(R"({"animations": {"x": {"duration": 1, "frames": [{"sprite": "a", "time": 0, "x": "far", "y": 2}]}}})"),
      "a.json", &errors);
  ASSERT_TRUE(data);
  ASSERT_EQ(data->animations[0].frames.size(), 1u);
  EXPECT_EQ(data->animations[0].frames[0].offset, (Vector2{0, 2}));
}

}  // namespace
