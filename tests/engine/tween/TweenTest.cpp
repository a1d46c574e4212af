/*
 * Checks single tweens from creation to their end, along with the easing curves they use. The
 * tests make a tween through a shortcut function, step the engine, and compare the transform or a
 * captured variable with the expected value, mostly by exact equality. They cover delays, loops,
 * killing, completing, restarting, time scale and lost targets, and they expect a dead or misused
 * tween to remain a valid handle that does nothing. The last test calls the easing function
 * directly and needs no engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

class TweenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    parent = Make("Parent");
    // The offset makes world and local positions differ, so a tween that mixed up the two would
    // miss its end value.
    parent->transform()->SetLocalPosition({10, 20, 0});
    obj = Make("Obj", parent);
    t = obj->transform();
    ref = Make("Ref", parent)->transform();
  }
  GameObject* parent = nullptr;
  GameObject* obj = nullptr;
  Transform* t = nullptr;
  Transform* ref = nullptr;  // set directly, to compare world placements with
  // Going from world to local and back can round: 0.7 becomes about -9.3 under this parent and may
  // not return as exactly 0.7. Sending the expected point through a sibling under the same parent
  // gives it the same rounding, so exact comparison works.
  Vector3 WorldAt(Vector3 p) {
    ref->SetPosition(p);
    return ref->position();
  }
};

void ExpectVec(Vector3 actual, Vector3 expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.z, expected.z);
}

// End values such as 0.7 and 1.3 have no exact binary form, and start plus difference can round
// away from them, so a finished tween must land on the given value itself. The eases include one
// that overshoots and one that bounces, which must settle there too.
TEST_F(TweenTest, EveryKindEndsExactlyOnItsEndValue) {
  Color color{0.2f, 0.4f, 0.6f, 1.f};
  float fill = 0.1f;
  struct Case {
    std::string name;
    std::function<TweenPtr()> make;
    std::function<void()> check;
  };
  std::vector<Case> cases = {
      {"move", [&] { return DoMove(t, {0.7f, -1.3f, 0}, 1); },
       [&] { ExpectVec(t->position(), WorldAt({0.7f, -1.3f, 0})); }},
      {"local move", [&] { return DoLocalMove(t, {0.7f, -1.3f, 0}, 1); },
       [&] { ExpectVec(t->localPosition(), {0.7f, -1.3f, 0}); }},
      {"move x", [&] { return DoMoveX(t, 13.3f, 1); }, [&] { EXPECT_EQ(t->position().x, WorldAt({13.3f, 0, 0}).x); }},
      {"move y", [&] { return DoMoveY(t, 0.7f, 1); }, [&] { EXPECT_EQ(t->position().y, WorldAt({0, 0.7f, 0}).y); }},
      {"local move x", [&] { return DoLocalMoveX(t, 0.3f, 1); },
       [&] { ExpectVec(t->localPosition(), {0.3f, 0.1f, 0}); }},
      {"local move y", [&] { return DoLocalMoveY(t, -0.3f, 1); },
       [&] { ExpectVec(t->localPosition(), {0.1f, -0.3f, 0}); }},
      {"jump", [&] { return DoLocalJump(t, {3.3f, 0.7f, 0}, 2, 3, 1); },
       [&] { ExpectVec(t->localPosition(), {3.3f, 0.7f, 0}); }},
      {"scale", [&] { return DoScale(t, 1.3f, 1); }, [&] { ExpectVec(t->localScale(), {1.3f, 1.3f, 1.3f}); }},
      {"fade",
       [&] { return DoFade(obj, [&] { return color; }, [&](Color c) { color = c; }, 0.3f, 1); },
       [&] { EXPECT_EQ(color, (Color{0.2f, 0.4f, 0.6f, 0.3f})); }},
      {"float", [&] { return DoFloat(obj, [&] { return fill; }, [&](float v) { fill = v; }, 0.9f, 1); },
       [&] { EXPECT_EQ(fill, 0.9f); }},
  };
  for (Ease ease : {Ease::OutQuad, Ease::Linear, Ease::InOutSine, Ease::OutBack, Ease::OutBounce}) {
    for (auto& c : cases) {
      SCOPED_TRACE(c.name + " ease " + std::to_string(static_cast<int>(ease)));
      // All cases share this transform. The single-axis moves also rely on the 0.1 start, as they
      // check that the other axis has kept it.
      t->SetLocalPosition({0.1f, 0.1f, 0});
      t->SetLocalScale({0.1f, 0.1f, 0.1f});
      TweenPtr tween = c.make()->SetEase(ease);
      StepSeconds(1, 0.1);
      c.check();
      EXPECT_TRUE(tween->IsComplete());
      EXPECT_FALSE(tween->IsActive());
    }
  }
}

// Half way through, the linear move is at 4 of 8, while the out-quadratic value is 1 - 0.5 * 0.5 =
// 0.75.
TEST_F(TweenTest, ValuesInBetweenFollowTheEase) {
  TweenPtr linear = DoLocalMoveX(t, 8, 1)->SetEase(Ease::Linear);
  float fill = 0;
  DoFloat(obj, [&] { return fill; }, [&](float v) { fill = v; }, 1, 1);  // default: out-quadratic
  Step(0.25, 2);
  EXPECT_EQ(t->localPosition().x, 4);
  EXPECT_EQ(fill, 0.75f);
}

// Two hops of height 2 share one second, each a parabola of height 4 * 2 * p * (1 - p) over its
// own progress p. At 0.125 seconds p is 0.25, which gives 1.5; at 0.25 it is 0.5, which gives the
// full 2.
TEST_F(TweenTest, JumpHopsAboveThePath) {
  DoLocalJump(t, {4, 0, 0}, 2, 2, 1)->SetEase(Ease::Linear);
  std::vector<Vector3> seen;
  for (int i = 0; i < 4; ++i) {
    Step(0.125);
    seen.push_back(t->localPosition());
  }
  // Quarter of the way: top of the first hop; half way: back on the path.
  ExpectVec(seen[0], {0.5f, 1.5f, 0});
  ExpectVec(seen[1], {1, 2, 0});
  ExpectVec(seen[3], {2, 0, 0});
}

// The delay ends at 0.5 seconds, where x is read as -1. Half way through the move x is therefore
// 0; a start value read at creation would have given 0.5 instead.
TEST_F(TweenTest, StartsOnTheFrameAfterItIsMadeAndHonoursTheDelay) {
  TweenPtr tween = DoLocalMoveX(t, 1, 1)->SetEase(Ease::Linear)->SetDelay(0.5f);
  DoScale(t, 2, 0);
  EXPECT_EQ(t->localScale().x, 1);
  Step(0.25);
  EXPECT_EQ(t->localScale().x, 2);  // no duration: done on its first frame
  EXPECT_EQ(t->localPosition().x, 0);
  t->SetLocalPosition({-1, 0, 0});  // the start value is read once the delay is over
  Step(0.25);
  EXPECT_EQ(t->localPosition().x, -1);
  Step(0.25, 2);
  EXPECT_EQ(t->localPosition().x, 0);
  Step(0.25, 2);
  EXPECT_EQ(t->localPosition().x, 1);
  EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenTest, OnCompleteFiresOnceAndOnlyTheLatestCallback) {
  int first = 0, second = 0;
  TweenPtr tween = DoLocalMoveX(t, 1, 0.5f)->OnComplete([&] { ++first; });
  Step(0.25);
  tween->OnComplete([&] { ++second; });
  Step(0.25, 6);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(TweenTest, KillAndComplete) {
  struct Case {
    std::string name;
    std::function<void(Tween&)> act;
    float x;  // right after the call
    int calls;
  };
  std::vector<Case> cases = {
      {"kill", [](Tween& w) { w.Kill(); }, 0.25f, 0},
      {"kill completing", [](Tween& w) { w.Kill(true); }, 1, 1},
      {"complete", [](Tween& w) { w.Complete(); }, 1, 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    t->SetLocalPosition({0, 0, 0});
    int calls = 0;
    TweenPtr tween = DoLocalMoveX(t, 1, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++calls; });
    Step(0.25);
    c.act(*tween);
    EXPECT_EQ(t->localPosition().x, c.x);
    EXPECT_EQ(calls, c.calls);
    EXPECT_FALSE(tween->IsActive());
    // One more second would finish the move if the tween were still being driven, so an unchanged
    // x and call count show that it is not.
    Step(0.25, 4);
    EXPECT_EQ(t->localPosition().x, c.x);
    EXPECT_EQ(calls, c.calls);
    // A killed tween's handle stays safe and inert.
    tween->Kill(true);
    tween->Complete();
    tween->Restart();
    tween->OnComplete([&] { ++calls; })->SetLoops(3)->SetDelay(1);
    Step(0.25, 4);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(TweenTest, RunsOnAnInactiveTargetAndDiesWithADestroyedOne) {
  obj->SetActive(false);
  int calls = 0;
  DoLocalMoveX(t, 1, 0.5f)->OnComplete([&] { ++calls; });
  Step(0.25, 2);
  EXPECT_EQ(t->localPosition().x, 1);
  EXPECT_EQ(calls, 1);

  GameObject* doomed = Make("Doomed");
  TweenPtr tween = DoMoveY(doomed->transform(), 5, 1)->OnComplete([&] { ++calls; });
  Step(0.25);
  Destroy(doomed);
  Step(0.25, 5);
  // Both flags are false: a tween that loses its target ends without counting as complete, and a
  // later Complete does not fire its callback either.
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FALSE(tween->IsComplete());
  EXPECT_EQ(calls, 1);
  tween->Complete();
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TimeScaleZeroStopsGameTimeTweensOnly) {
  Time::SetTimeScale(0);
  TweenPtr game = DoLocalMoveX(t, 1, 0.5f);
  TweenPtr real = DoScale(t, 2, 0.5f)->SetUpdate(true);
  Step(0.25, 2);
  EXPECT_EQ(t->localPosition().x, 0);
  EXPECT_TRUE(game->IsActive());
  ExpectVec(t->localScale(), {2, 2, 2});
  EXPECT_TRUE(real->IsComplete());
}

// Each loop lasts 0.5 seconds. The first two steps reach 0.25 and the long one jumps to 1.0,
// across the loop end at 0.5; the rest outlasts three loops. Zero loops behave like one and end at
// 1.
TEST_F(TweenTest, LoopsEndOnTheRightSide) {
  struct Case {
    int loops;
    LoopType type;
    float end;
  };
  std::vector<Case> cases = {
      {2, LoopType::Yoyo, 0}, {3, LoopType::Yoyo, 1}, {2, LoopType::Restart, 1}, {0, LoopType::Yoyo, 1}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
    t->SetLocalPosition({0, 0, 0});
    int calls = 0;
    DoLocalMoveX(t, 1, 0.5f)->SetLoops(c.loops, c.type)->OnComplete([&] { ++calls; });
    Step(0.125, 2);  // a quarter into a long step skipping a loop end
    Step(0.75);
    Step(0.125, 10);
    EXPECT_EQ(t->localPosition().x, c.end);
    EXPECT_EQ(calls, 1);
  }
}

// At 0.625 seconds the backward loop is a quarter done, so x has come back from 1 to 0.75.
TEST_F(TweenTest, YoyoGoesBackTheWayItCame) {
  DoLocalMoveX(t, 1, 0.5f)->SetLoops(2, LoopType::Yoyo)->SetEase(Ease::Linear);
  Step(0.125, 5);
  EXPECT_EQ(t->localPosition().x, 0.75f);
}

// After 39 steps 9.75 seconds have passed, or 19.5 loops. The twentieth loop runs backward, so
// completing it puts x at 0 rather than 1.
TEST_F(TweenTest, InfiniteLoopsRunUntilKilled) {
  int calls = 0;
  TweenPtr tween = DoLocalMoveX(t, 1, 0.5f)->SetLoops(-1, LoopType::Yoyo)->OnComplete([&] { ++calls; });
  Step(0.25, 39);  // half way back in the twentieth loop
  EXPECT_TRUE(tween->IsActive());
  EXPECT_EQ(calls, 0);
  tween->Kill(true);  // ends the current (backward) loop
  EXPECT_EQ(t->localPosition().x, 0);
  EXPECT_EQ(calls, 1);
}

// With auto kill off a tween can be complete and active at once. Restart puts x back to the start
// immediately, without waiting for a frame, and keeps the callback, which fires again at the end
// of the replay.
TEST_F(TweenTest, RestartWithAutoKillOffReplaysFromTheStart) {
  int calls = 0;
  TweenPtr tween =
      DoLocalMoveX(t, 1, 0.5f)->SetEase(Ease::Linear)->SetAutoKill(false)->OnComplete([&] { ++calls; });
  Step(0.25, 3);
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_TRUE(tween->IsActive());
  tween->Restart();
  EXPECT_EQ(t->localPosition().x, 0);
  EXPECT_FALSE(tween->IsComplete());
  Step(0.25);
  EXPECT_EQ(t->localPosition().x, 0.5f);
  Step(0.25);
  EXPECT_EQ(calls, 2);
  tween->Complete();  // already complete: no second call
  EXPECT_EQ(calls, 2);
}

// The tween on the parent has a different target, so it is neither counted nor killed, although
// obj is a child of that parent.
TEST_F(TweenTest, KillTweensOfATarget) {
  float fill = 0;
  int calls = 0;
  TweenPtr a = DoLocalMoveX(t, 1, 1)->OnComplete([&] { ++calls; });
  TweenPtr b = DoScale(t, 3, 1);
  TweenPtr other = DoFloat(parent, [&] { return fill; }, [&](float v) { fill = v; }, 1, 1);
  Step(0.25);
  EXPECT_EQ(KillTweensOf(t, true), 2);
  EXPECT_EQ(t->localPosition().x, 1);
  ExpectVec(t->localScale(), {3, 3, 3});
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(other->IsActive());
  EXPECT_EQ(engine().tweens().ActiveCount(), 1u);
  EXPECT_EQ(KillTweensOf(t), 0);
}

// A null target or null accessors still yield a handle that is not null, so calls can be chained
// on it without a check. Complete must not fire the callback, which would fail the test.
TEST_F(TweenTest, MisuseGivesInertTweens) {
  std::vector<TweenPtr> dead = {DoMove(nullptr, {1, 1, 0}, 1), DoLocalJump(nullptr, {}, 1, 1, 1),
                                DoFloat(nullptr, [] { return 0.f; }, [](float) {}, 1, 1),
                                DoFloat(obj, nullptr, nullptr, 1, 1), DoFade(obj, nullptr, nullptr, 0, 1)};
  for (auto& tween : dead) {
    ASSERT_NE(tween, nullptr);
    EXPECT_FALSE(tween->IsActive());
    tween->SetEase(Ease::InBack)->OnComplete([] { FAIL(); })->Complete();
  }
  engine_.reset();  // no engine: still an inert tween
  // The loose object takes the place of the fixture's objects as the target once the engine is
  // gone. The handles in dead outlive the engine as well.
  auto loose = Scene::CreateDetached("Loose");
  EXPECT_FALSE(DoFloat(loose.get(), [] { return 0.f; }, [](float) {}, 1, 1)->IsActive());
  EXPECT_FALSE(Sequence()->IsActive());
}

TEST_F(TweenTest, CallbacksMayKillOrMakeTweensDuringTheFrame) {
  TweenPtr later;
  TweenPtr victim = DoScale(t, 2, 1);
  DoLocalMoveX(t, 1, 0.25f)->OnComplete([&] {
    victim->Kill();
    later = DoLocalMoveY(t, 1, 0.25f)->SetEase(Ease::Linear);
  });
  Step(0.25);
  EXPECT_FALSE(victim->IsActive());
  EXPECT_EQ(t->localPosition().y, 0);  // made during the frame: starts on the next
  Step(0.125);
  EXPECT_EQ(t->localPosition().y, 0.5f);
}

TEST(EaseTest, EndsAreExactAndCurvesHitKnownPoints) {
  // The loop counts from 0 up to OutBounce, so an ease declared after that one would not be
  // covered.
  for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0), 0);
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1), 1);
  }
  struct Case {
    Ease ease;
    float t, value;
  };
  // The values follow from the formulas: in-out-quadratic at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
  // out-sine at a third is the sine of 30 degrees, 0.5. Thirds and sines are not exact in floating
  // point, hence the tolerance.
  std::vector<Case> cases = {
      {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutSine, 1.f / 3, 0.5f}, {Ease::InSine, 2.f / 3, 0.5f},      {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-6f);
  }
  EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0);  // back curves overshoot
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1);
}

}  // namespace
