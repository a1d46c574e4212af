#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween;
class TweenSequence;
class TweenManager;
using TweenPtr = std::shared_ptr<Tween>;

// How a looping tween starts its next loop: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// One animation of a value over time, made by the factories in TweenShortcuts.h or by
// Sequence(). The current engine's TweenManager drives it once per frame after routines
// until it completes or is killed; a tween added to a sequence is driven by that sequence
// only. Callers keep the returned TweenPtr as long as they want to control it; letting it
// go does not stop the tween.
//
// A tween may be tied to a target object: once the target is destroyed the tween dies
// silently (no OnComplete). Targets that are merely inactive keep animating. Start values
// are read when the tween starts, after its delay. Every call on a killed tween does nothing.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Chainable setup. Delay and loops are fixed once the tween is in a sequence.
  TweenPtr SetEase(Ease ease);
  TweenPtr SetDelay(float seconds);
  // loops < 0 repeats for ever; 0 counts as 1.
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: advance on the unscaled real delta, so the tween moves at time scale 0.
  TweenPtr SetUpdate(bool unscaledRealTime);
  // Called once per completion, after the final value is applied. Replaces any earlier callback.
  TweenPtr OnComplete(std::function<void()> callback);
  // false: a completed tween stays alive (IsActive) so Restart can replay it.
  TweenPtr SetAutoKill(bool autoKill);

  // Stops the tween for good; complete = true first jumps to the end state and calls OnComplete.
  void Kill(bool complete = false);
  // Jumps to the end state at once and calls OnComplete.
  void Complete();
  // Rewinds to the start values and plays again, delay included.
  void Restart();

  bool IsActive() const { return !killed_; }
  bool IsComplete() const { return complete_; }

 protected:
  Tween(Object* target, float duration);

  // Reads the start values; called once, when the tween first starts.
  virtual void Begin() {}
  // Applies the value at an eased fraction: exactly the start at 0 and the end at 1.
  virtual void Apply(float eased) { (void)eased; }
  // Shows linear fraction t of one loop; by default eased and passed to Apply.
  virtual void Show(double t) { Apply(EaseValue(ease_, static_cast<float>(t))); }
  // Puts back the start values of a started tween.
  virtual void Rewind() { Apply(0); }
  // A restart loop ends and the next one begins.
  virtual void OnLoopRestart() {}
  virtual void OnKilled() {}
  // Kills nested tweens tied to target without completing them.
  virtual void KillNestedOf(const Object* target) { (void)target; }
  virtual bool Contains(const Tween* tween) const { return tween == this; }

  Ease ease_ = Ease::OutQuad;
  double duration_ = 0;

 private:
  friend class TweenSequence;
  friend class TweenManager;

  int LoopCount() const;  // 0: infinite
  double FullDuration() const;
  bool TargetGone() const { return hasTarget_ && !target_.GetObject(); }
  // Moves to position seconds since play (delay included); atEnd puts it in its final state.
  void Render(double position, bool atEnd);
  void ApplyLoopEnd(int loop);
  void ResetPlayback();
  // One frame of a top-level tween.
  void Advance(float delta);
  void Finish();
  void MarkKilled();
  void FireComplete();

  HandleBase target_;
  bool hasTarget_ = false;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool autoKill_ = true;
  std::function<void()> onComplete_;
  uint32_t completeSerial_ = 0;

  double elapsed_ = 0;
  int completedLoops_ = 0;
  uint32_t generation_ = 0;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool nested_ = false;
};

}  // namespace engine
