#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenSequence;
using SequencePtr = std::shared_ptr<TweenSequence>;

// A tween made of other tweens laid out on one timeline. Children added to it are driven by
// the sequence alone (their own loops count, an infinite one once); the sequence itself
// takes the usual setup (loops, update mode, callbacks) and control calls, and follows a
// linear ease unless told otherwise. Build it before it starts: once it has started, adding
// does nothing, as does adding a null, killed, started or already nested tween.
// Made by Sequence(); the sequence owns its children and kills them when it dies.
class TweenSequence final : public Tween {
 public:
  TweenSequence();

  // Adds a tween at the end of the timeline.
  SequencePtr Append(TweenPtr tween);
  // Adds a tween starting with the last one added.
  SequencePtr Join(TweenPtr tween);
  // Adds a tween at a given time on the timeline.
  SequencePtr Insert(float at, TweenPtr tween);
  SequencePtr AppendInterval(float seconds);
  SequencePtr AppendCallback(std::function<void()> callback);

  // The shared setup, returning the sequence so building can go on in the same chain.
  SequencePtr SetEase(Ease ease) { return Chain(Tween::SetEase(ease)); }
  SequencePtr SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
  SequencePtr SetLoops(int loops, LoopType type = LoopType::Restart) { return Chain(Tween::SetLoops(loops, type)); }
  SequencePtr SetUpdate(bool unscaledRealTime) { return Chain(Tween::SetUpdate(unscaledRealTime)); }
  SequencePtr OnComplete(std::function<void()> callback) { return Chain(Tween::OnComplete(std::move(callback))); }
  SequencePtr SetAutoKill(bool autoKill) { return Chain(Tween::SetAutoKill(autoKill)); }

 private:
  enum class State { Before, Running, Done };
  struct Child {
    TweenPtr tween;
    double at = 0;
    double length = 0;
    State state = State::Before;
  };
  SequencePtr Self();
  SequencePtr Chain(const TweenPtr&) { return Self(); }
  bool Building() const;
  void Add(double at, TweenPtr tween);
  void RenderTo(double time);
  void RenderChild(Child& child, double time, bool forward);
  void ToStart(Child& child);

  void Apply(float eased) override;
  void Show(double t) override;
  void Rewind() override;
  void OnLoopRestart() override { Rewind(); }
  void OnKilled() override;
  void KillNestedOf(const Object* target) override;
  bool Contains(const Tween* tween) const override;

  std::vector<Child> children_;  // by start time, then in the order added
  double lastStart_ = 0;
  double time_ = 0;
  uint32_t renderSerial_ = 0;
};

// A new, empty sequence driven by the current engine (killed when there is none).
SequencePtr Sequence();

}  // namespace engine
