/*
 * Checks that a sequence plays its child tweens, intervals and callbacks on one shared timeline.
 * The tests build a sequence from half-second linear moves of one transform, step the engine by
 * binary fractions of a second so that positions compare exactly, and read the position and the
 * log of callbacks. They also cover looping, killing, completing and restarting the whole,
 * children that die early, and additions that must be refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

class TweenSequenceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    t = Make("Obj")->transform();
  }
  TweenPtr MoveX(float to) { return DoLocalMoveX(t, to, 0.5f)->SetEase(Ease::Linear); }
  TweenPtr MoveY(float to) { return DoLocalMoveY(t, to, 0.5f)->SetEase(Ease::Linear); }
  // The text is captured by value because the callback runs long after this call has returned.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  Transform* t = nullptr;
  std::vector<std::string> log;
};

// The move along x and the joined scale fill 0 to 0.5, the interval runs to 0.75, the callback
// fires there, and the move along y ends at 1.25. The insert at 0.25 waits out its delay and moves
// x from 1 to 5 between 0.5 and 0.75, so x is 3 at 0.625.
TEST_F(TweenSequenceTest, LaysChildrenOutOnOneTimeline) {
  SequencePtr seq = Sequence()
                        ->Append(MoveX(1)->OnComplete(Note("x")))
                        ->Join(DoScale(t, 2, 0.5f)->SetEase(Ease::Linear))
                        ->AppendInterval(0.25f)
                        ->AppendCallback(Note("callback"))
                        ->Append(MoveY(1));
  seq->Insert(0.25f, DoLocalMoveX(t, 5, 0.25f)->SetDelay(0.25f)->SetEase(Ease::Linear));
  seq->OnComplete(Note("done"));
  EXPECT_EQ(engine().tweens().ActiveCount(), 1u);  // children are driven by the sequence only
  Step(0.25);
  EXPECT_EQ(t->localPosition().x, 0.5f);
  EXPECT_EQ(t->localScale().x, 1.5f);
  Step(0.25);
  EXPECT_EQ(t->localPosition().x, 1);
  EXPECT_EQ(t->localScale().x, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"x"}));
  Step(0.125);  // the inserted move, after its own delay, starts where the first ended
  EXPECT_EQ(t->localPosition().x, 3);
  Step(0.125);
  EXPECT_EQ(t->localPosition().x, 5);
  EXPECT_EQ(t->localPosition().y, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"x", "callback"}));
  Step(0.25);
  EXPECT_EQ(t->localPosition().y, 0.5f);
  EXPECT_TRUE(seq->IsActive());
  Step(0.25);
  EXPECT_EQ(t->localPosition().y, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"x", "callback", "done"}));
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenSequenceTest, OneLongStepPlaysEveryChildInOrder) {
  Sequence()
      ->Append(MoveX(1)->OnComplete(Note("1")))
      ->Append(MoveX(3)->OnComplete(Note("3")))
      ->AppendCallback(Note("callback"))
      ->OnComplete(Note("done"));
  Step(5);
  EXPECT_EQ(t->localPosition().x, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"1", "3", "callback", "done"}));
}

// Callbacks fire on forward loops but not on backward ones: two yoyo loops give 1 call, three give
// 2, and three restarting loops give 3. The sequence's own completion fires once, after the last
// loop.
TEST_F(TweenSequenceTest, LoopsReplayTheTimeline) {
  struct Case {
    int loops;
    LoopType type;
    Vector3 end;
    int callbacks;
  };
  std::vector<Case> cases = {
      {2, LoopType::Yoyo, {0, 0, 0}, 1}, {3, LoopType::Yoyo, {1, 1, 0}, 2}, {3, LoopType::Restart, {1, 1, 0}, 3}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
    t->SetLocalPosition({0, 0, 0});
    int callbacks = 0, done = 0;
    Sequence()
        ->Append(MoveX(1))
        ->AppendCallback([&] { ++callbacks; })
        ->Append(MoveY(1))
        ->SetLoops(c.loops, c.type)
        ->OnComplete([&] { ++done; });
    Step(0.25, 20);
    EXPECT_EQ(t->localPosition(), c.end);
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_EQ(done, 1);
  }
}

// The timeline lasts 1 second. After 1.25 the backward loop has undone half of the move along y
// while x is untouched; after 1.75 y is back at 0 and x is half undone.
TEST_F(TweenSequenceTest, YoyoUndoesTheLastChildFirst) {
  Sequence()->Append(MoveX(1))->Append(MoveY(1))->SetLoops(2, LoopType::Yoyo);
  Step(0.25, 5);
  EXPECT_EQ(t->localPosition(), (Vector3{1, 0.5f, 0}));
  Step(0.25, 2);
  EXPECT_EQ(t->localPosition(), (Vector3{0.5f, 0, 0}));
}

TEST_F(TweenSequenceTest, KillCompleteAndRestart) {
  int childDone = 0;
  SequencePtr seq = Sequence()->Append(MoveX(1)->OnComplete([&] { ++childDone; }))->Append(MoveY(1));
  TweenPtr child = MoveX(9);
  seq->Append(child);
  // With auto kill off the sequence stays usable after completing, which the Restart below relies
  // on.
  seq->SetAutoKill(false)->OnComplete(Note("done"));
  Step(0.25);
  seq->Complete();
  EXPECT_EQ(t->localPosition(), (Vector3{9, 1, 0}));
  EXPECT_EQ(childDone, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
  seq->Restart();
  EXPECT_EQ(t->localPosition(), (Vector3{0, 0, 0}));
  Step(0.25);
  EXPECT_EQ(t->localPosition().x, 0.5f);
  child->Complete();  // nested: controlled by the sequence only
  child->Restart();
  EXPECT_EQ(t->localPosition().x, 0.5f);
  seq->Kill();
  EXPECT_FALSE(child->IsActive());
  Step(0.25, 8);
  EXPECT_EQ(t->localPosition().x, 0.5f);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenSequenceTest, ADestroyedChildTargetOnlyDropsThatChild) {
  GameObject* doomed = Make("Doomed");
  TweenPtr gone = DoMoveX(doomed->transform(), 4, 0.75f)->OnComplete(Note("gone"));
  SequencePtr seq = Sequence()->Append(MoveX(1))->Join(gone)->Append(MoveY(1))->OnComplete(Note("done"));
  Step(0.25);
  Destroy(doomed);
  Step(0.25, 5);
  EXPECT_FALSE(gone->IsActive());
  EXPECT_EQ(t->localPosition(), (Vector3{1, 1, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

// The killed children are not counted in the result and x stays where it was, at 0.5. The sequence
// itself survives and runs its remaining time without moving anything.
TEST_F(TweenSequenceTest, KillTweensOfReachesIntoSequences) {
  SequencePtr seq = Sequence()->Append(MoveX(1))->Append(MoveY(1));
  Step(0.25);
  EXPECT_EQ(KillTweensOf(t, true), 0);  // nested ones die without completing
  Step(0.25, 4);
  EXPECT_EQ(t->localPosition(), (Vector3{0.5f, 0, 0}));
  EXPECT_TRUE(seq->IsComplete());
}

// A single 2 second step reaches the callback at 0.5 with time left over. Kill must drop that
// rest, so y stays 0 and nothing is logged; Complete must play it to the end, yet log the
// completion just once.
TEST_F(TweenSequenceTest, ACallbackMayEndTheSequenceMidStep) {
  SequencePtr seq = Sequence();
  seq->Append(MoveX(1))->AppendCallback([&] { seq->Kill(); })->Append(MoveY(1))->OnComplete(Note("done"));
  Step(2);
  EXPECT_EQ(t->localPosition(), (Vector3{1, 0, 0}));
  EXPECT_FALSE(seq->IsActive());

  t->SetLocalPosition({0, 0, 0});
  SequencePtr other = Sequence();
  other->Append(MoveX(1))->AppendCallback([&] { other->Complete(); })->Append(MoveY(1))->OnComplete(Note("done"));
  Step(2);
  EXPECT_EQ(t->localPosition(), (Vector3{1, 1, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TweenSequenceTest, RefusesWhatItCannotHold) {
  TweenPtr started = DoLocalMoveY(t, 1, 2)->SetEase(Ease::Linear);
  Step(0.25);
  SequencePtr seq = Sequence();
  SequencePtr inner = Sequence();
  SequencePtr outer = Sequence()->Append(inner);
  TweenPtr dead = MoveX(2);
  dead->Kill();
  // Each of these is ignored: a null, the sequence itself, a tween already running, a sequence
  // that outer holds, and a killed tween. None may take up time, or the move along x would not end
  // after two steps.
  seq->Append(nullptr)->Append(seq)->Append(started)->Append(inner)->Append(dead);
  inner->Append(outer);  // would hold itself
  seq->Append(MoveX(1));
  Step(0.25);
  seq->Append(DoScale(t, 3, 0.5f));  // started: no more children
  Step(0.25);
  EXPECT_EQ(t->localPosition().x, 1);
  EXPECT_TRUE(seq->IsComplete());       // it held only the move along x
  EXPECT_EQ(t->localPosition().y, 0.375f);  // still driven on its own
}

}  // namespace
