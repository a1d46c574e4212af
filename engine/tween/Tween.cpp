/*
 * Holds the playback state of one tween. Advance adds a frame's delta and calls Render, which
 * turns a position in seconds into a loop number and a fraction for the virtual Show or Apply.
 * Reaching the end leads to Finish, which fires the callback and may kill the tween. Because
 * callbacks can re-enter, callers note generation_ before rendering and stop if it changed or if
 * killed_ or complete_ was set meanwhile.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

Tween::Tween(Object* target, float duration) : duration_(duration > 0 ? duration : 0) {
  target_.Reset(target);
  // Lets TargetGone tell a tween that had no target from one whose target was destroyed.
  hasTarget_ = target != nullptr;
}

TweenPtr Tween::SetEase(Ease ease) {
  if (!killed_) ease_ = ease;
  return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
  // A sequence stores a child's length when it is added, so delay and loops must not change after
  // that.
  if (!killed_ && !nested_) delay_ = seconds > 0 ? seconds : 0;
  return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
  if (!killed_ && !nested_) {
    loops_ = loops < 0 ? -1 : loops;
    loopType_ = type;
  }
  return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool unscaledRealTime) {
  if (!killed_) unscaled_ = unscaledRealTime;
  return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> callback) {
  if (!killed_) {
    onComplete_ = std::move(callback);
    // Tells a FireComplete in progress that the slot was replaced, even if the new callback is
    // empty.
    ++completeSerial_;
  }
  return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
  if (!killed_) autoKill_ = autoKill;
  return shared_from_this();
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete && !nested_ && !complete_ && !TargetGone()) {
    uint32_t generation = generation_;
    Render(FullDuration(), true);
    if (!killed_ && !complete_ && generation == generation_) {
      complete_ = true;
      FireComplete();
    }
  }
  MarkKilled();
}

void Tween::Complete() {
  if (killed_ || nested_ || complete_) return;
  if (TargetGone()) {
    MarkKilled();
    return;
  }
  uint32_t generation = generation_;
  Render(FullDuration(), true);
  if (killed_ || complete_ || generation != generation_) return;
  Finish();
}

void Tween::Restart() {
  if (killed_ || nested_) return;
  if (TargetGone()) {
    MarkKilled();
    return;
  }
  // Before Begin there are no start values to put back. ResetPlayback leaves started_ set, so a
  // replay reuses the values read the first time.
  if (started_) Rewind();
  ResetPlayback();
}

int Tween::LoopCount() const {
  if (loops_ < 0) return nested_ ? 1 : 0;
  return std::max(1, loops_);
}

double Tween::FullDuration() const {
  int loops = LoopCount();
  // An infinite tween uses the end of its current loop: delay 1, duration 2 and 3 completed loops
  // give 1 + 2 * 4 = 9.
  return delay_ + duration_ * (loops > 0 ? loops : completedLoops_ + 1);
}

void Tween::ResetPlayback() {
  elapsed_ = 0;
  completedLoops_ = 0;
  complete_ = false;
  ++generation_;
}

void Tween::ApplyLoopEnd(int loop) { Apply(loopType_ == LoopType::Yoyo && loop % 2 == 1 ? 0.f : 1.f); }

// Callbacks run from inside Apply (a sequence's children) may kill, complete or restart
// this tween; each step stops as soon as that happened.
void Tween::Render(double position, bool atEnd) {
  elapsed_ = position;
  if (!atEnd && position < delay_) {
    // A started tween is back inside its delay after Restart, or when its sequence moves backward.
    if (started_) {
      Rewind();
      completedLoops_ = 0;
    }
    return;
  }
  uint32_t generation = generation_;
  auto interrupted = [&] { return killed_ || complete_ || generation != generation_; };
  if (!started_) {
    started_ = true;
    Begin();
  }
  int loops = LoopCount();
  // A long frame can pass several loops. Each one still gets its end applied, so callbacks inside
  // a sequence are not skipped: going from loop 0 to loop 3 ends loops 0, 1 and 2.
  auto catchUp = [&](int loop) {
    while (completedLoops_ < loop && !interrupted()) {
      int ended = completedLoops_++;
      ApplyLoopEnd(ended);
      if (!interrupted() && loopType_ == LoopType::Restart) OnLoopRestart();
    }
  };
  if (atEnd) {
    int last = loops > 0 ? loops : completedLoops_ + 1;
    catchUp(last - 1);
    if (interrupted()) return;
    completedLoops_ = last;
    ApplyLoopEnd(last - 1);
    return;
  }
  // Avoids dividing by zero below. A finite tween shows its start until atEnd; an infinite one has
  // no such moment and shows its end.
  if (duration_ <= 0) {
    Apply(loops > 0 ? 0.f : 1.f);
    return;
  }
  double played = position - delay_;
  double whole = std::floor(played / duration_);
  // Capped before the cast, which is undefined for a double outside int range, and low enough that
  // completedLoops_ + 1 cannot overflow.
  int loop = whole >= INT_MAX - 1 ? INT_MAX - 1 : static_cast<int>(whole);
  if (loops > 0 && loop >= loops) loop = loops - 1;
  // With delay 0.5, duration 2 and position 5, played is 4.5, loop is 2 and t is 0.25.
  double t = std::clamp((played - loop * duration_) / duration_, 0.0, 1.0);
  if (loop > completedLoops_) {
    catchUp(loop);
    if (interrupted()) return;
  } else {
    completedLoops_ = loop;
  }
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  Show(t);
}

void Tween::Advance(float delta) {
  if (TargetGone()) {
    MarkKilled();
    return;
  }
  double end = FullDuration();
  // Compared in float so that a run of float frame steps lands on the end it adds up to.
  bool atEnd = LoopCount() > 0 && static_cast<float>(elapsed_ + delta) >= static_cast<float>(end);
  uint32_t generation = generation_;
  Render(atEnd ? end : elapsed_ + delta, atEnd);
  if (atEnd && !killed_ && !complete_ && generation == generation_) Finish();
}

void Tween::Finish() {
  complete_ = true;
  FireComplete();
  // A Restart inside the callback clears complete_, and the tween must then live on.
  if (!killed_ && complete_ && autoKill_) MarkKilled();
}

void Tween::MarkKilled() {
  if (killed_) return;
  killed_ = true;
  // Dropping the callback also breaks the ownership cycle when it captured this tween's own
  // TweenPtr. The new serial keeps a running FireComplete from putting it back.
  onComplete_ = nullptr;
  ++completeSerial_;
  OnKilled();
}

// The callback runs from a local copy so it may replace or clear itself; the slot gets it
// back only when nothing replaced it meanwhile.
void Tween::FireComplete() {
  if (!onComplete_) return;
  std::function<void()> callback = std::move(onComplete_);
  onComplete_ = nullptr;
  uint32_t before = completeSerial_;
  callback();
  if (before == completeSerial_) onComplete_ = std::move(callback);
}

}  // namespace engine
