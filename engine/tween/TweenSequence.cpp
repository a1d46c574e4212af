/*
 * Plays child tweens from one timeline. The building calls end in Add, which takes a child over,
 * places it by start time and extends duration_. In playback, Show and Apply lead to RenderTo,
 * which gives each child its local time; the child's State records how far it has got, so its
 * completion fires once until playback moves back. renderSerial_ names the latest pass, which lets
 * an older one notice that it was overtaken.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// The empty tween behind AppendCallback: it only completes.
class CallbackTween final : public Tween {
 public:
  CallbackTween() : Tween(nullptr, 0) {}
};
}  // namespace

TweenSequence::TweenSequence() : Tween(nullptr, 0) { ease_ = Ease::Linear; }

SequencePtr TweenSequence::Self() { return std::static_pointer_cast<TweenSequence>(shared_from_this()); }

bool TweenSequence::Building() const { return !killed_ && !started_ && !nested_; }

void TweenSequence::Add(double at, TweenPtr tween) {
  // Contains refuses this sequence itself and any that already holds it; such a cycle would own
  // itself and recurse without end.
  if (!Building() || !tween || tween->killed_ || tween->started_ || tween->nested_ || tween->Contains(this)) return;
  // Set before the length is taken, since LoopCount counts an infinite tween as one loop only when
  // it is nested.
  tween->nested_ = true;
  Child child{tween, at, tween->FullDuration()};
  // upper_bound places a child after those with the same start time, which keeps the order of
  // adding.
  auto pos = std::upper_bound(children_.begin(), children_.end(), at,
                              [](double t, const Child& c) { return t < c.at; });
  children_.insert(pos, std::move(child));
  lastStart_ = at;
  // An overlapping child extends the timeline only if it ends later: with duration_ 2, a length of
  // 3 inserted at 1 gives 4, while a length of 1 at 0 changes nothing.
  duration_ = std::max(duration_, at + tween->FullDuration());
}

SequencePtr TweenSequence::Append(TweenPtr tween) {
  Add(duration_, std::move(tween));
  return Self();
}

SequencePtr TweenSequence::Join(TweenPtr tween) {
  // AppendInterval does not move lastStart_, so a Join after an interval still starts with the
  // last tween added, not after the gap.
  Add(lastStart_, std::move(tween));
  return Self();
}

SequencePtr TweenSequence::Insert(float at, TweenPtr tween) {
  Add(at > 0 ? at : 0, std::move(tween));
  return Self();
}

SequencePtr TweenSequence::AppendInterval(float seconds) {
  if (Building() && seconds > 0) duration_ += seconds;
  return Self();
}

SequencePtr TweenSequence::AppendCallback(std::function<void()> callback) {
  if (Building() && callback) {
    auto tween = std::make_shared<CallbackTween>();
    tween->OnComplete(std::move(callback));
    // A child of length zero at the current end, completed as soon as the time reaches that point.
    Add(duration_, tween);
  }
  return Self();
}

void TweenSequence::Apply(float eased) { RenderTo(eased * duration_); }

// Linear time stays in double so children meet their start and end times exactly.
void TweenSequence::Show(double t) {
  RenderTo(ease_ == Ease::Linear ? t * duration_ : EaseValue(ease_, static_cast<float>(t)) * duration_);
}

// Forward, children are brought up to time in timeline order so a later one starts from
// where an earlier one ended; backward, in reverse order. A child's callback may kill,
// complete or restart the sequence, which renders it anew: this pass then stops.
void TweenSequence::RenderTo(double time) {
  // Equal times count as forward, so a callback placed at time 0 fires on the first render at 0.
  bool forward = time >= time_;
  time_ = time;
  uint32_t serial = ++renderSerial_;
  auto current = [&] { return !killed_ && serial == renderSerial_; };
  if (forward) {
    for (size_t i = 0; i < children_.size() && current(); ++i) RenderChild(children_[i], time, true);
  } else {
    for (size_t i = children_.size(); i-- > 0 && current();) RenderChild(children_[i], time, false);
  }
}

void TweenSequence::RenderChild(Child& child, double time, bool forward) {
  Tween& t = *child.tween;
  if (t.killed_) return;
  if (t.TargetGone()) {
    t.MarkKilled();
    return;
  }
  double local = time - child.at;
  if (forward) {
    if (child.state == State::Done || local < 0) return;
    if (local < child.length) {
      child.state = State::Running;
      t.Render(local, false);
      return;
    }
    // Marked before rendering, so a pass started by a callback does not complete this child again.
    // A child jumped over in one step still begins and lands on its end value.
    child.state = State::Done;
    uint32_t generation = t.generation_;
    t.Render(child.length, true);
    if (!t.killed_ && generation == t.generation_) {
      t.complete_ = true;
      t.FireComplete();
    }
    return;
  }
  if (child.state == State::Before) return;
  if (local <= 0) {
    ToStart(child);
  } else if (local < child.length) {
    child.state = State::Running;
    // Render takes a set complete_ as an interruption, so it is cleared before the child moves
    // back.
    t.complete_ = false;
    t.Render(local, false);
  }
}

void TweenSequence::ToStart(Child& child) {
  Tween& t = *child.tween;
  child.state = State::Before;
  t.complete_ = false;
  if (t.started_ && !t.killed_) t.Render(0, false);
}

void TweenSequence::Rewind() {
  ++renderSerial_;
  // In reverse, so that when several children move the same target, the earliest one's start value
  // is applied last and stays.
  for (size_t i = children_.size(); i-- > 0;) ToStart(children_[i]);
  time_ = 0;
}

void TweenSequence::OnKilled() {
  for (auto& child : children_) child.tween->MarkKilled();
}

void TweenSequence::KillNestedOf(const Object* target) {
  // Killed children keep their place and RenderChild skips them, so the timeline keeps its length.
  for (auto& child : children_) {
    if (child.tween->target_.Raw() == target)
      child.tween->MarkKilled();
    else
      child.tween->KillNestedOf(target);
  }
}

bool TweenSequence::Contains(const Tween* tween) const {
  if (tween == this) return true;
  return std::any_of(children_.begin(), children_.end(), [tween](auto& c) { return c.tween->Contains(tween); });
}

SequencePtr Sequence() {
  auto sequence = std::make_shared<TweenSequence>();
  // Adopted while still empty: the manager first advances it on a later frame, which leaves the
  // current one for building.
  TweenManager::Adopt(sequence);
  return sequence;
}

}  // namespace engine
