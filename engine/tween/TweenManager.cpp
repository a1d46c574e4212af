/*
 * Lists the tweens and advances the top-level ones on each Tick. Callbacks may add tweens during a
 * pass, so loops fix their count first and use indices, while depth_ delays Sweep so that those
 * indices stay valid. A tween taken into a sequence stays listed until the next sweep and is
 * skipped through nested_.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

TweenManager::~TweenManager() {
  // Moved out first: a dying tween's callbacks are dropped, not run, but stay safe.
  std::vector<Entry> entries = std::move(entries_);
  for (auto& e : entries) e.tween->MarkKilled();
}

void TweenManager::Adopt(const TweenPtr& tween) {
  if (!tween) return;
  if (Engine* e = Engine::Current())
    e->tweens().Add(tween);
  else
    tween->MarkKilled();
}

void TweenManager::Add(const TweenPtr& tween) {
  if (tween && !tween->killed_) entries_.push_back({tween, engine_.clock().frameCount});
}

void TweenManager::Tick() {
  const Clock& clock = engine_.clock();
  ++depth_;
  size_t count = entries_.size();  // tweens made by callbacks wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].frame >= clock.frameCount) continue;
    // A copy, because a callback may grow entries_ and move its elements.
    TweenPtr t = entries_[i].tween;
    if (t->killed_ || t->nested_) continue;
    if (t->TargetGone()) {
      t->MarkKilled();
      continue;
    }
    // A completed tween with auto-kill off stays listed so that Restart can make it move again.
    if (t->complete_) continue;
    t->Advance(t->unscaled_ ? clock.unscaledDeltaTime : clock.deltaTime);
  }
  --depth_;
  Sweep();
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  ++depth_;
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenPtr t = entries_[i].tween;
    if (t->killed_ || t->nested_) continue;
    if (t->target_.Raw() == target) {
      t->Kill(complete);
      ++killed;
    } else {
      // A tween with another target, or none, may be a sequence holding tweens of this one; those
      // are killed but not counted.
      t->KillNestedOf(target);
    }
  }
  --depth_;
  Sweep();
  return killed;
}

size_t TweenManager::ActiveCount() const {
  return std::count_if(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return !e.tween->killed_ && !e.tween->nested_; });
}

void TweenManager::Sweep() {
  if (depth_ > 0) return;
  // Nested tweens leave the list here and live on through the sequence's own pointer.
  std::erase_if(entries_, [](const Entry& e) { return e.tween->killed_ || e.tween->nested_; });
}

}  // namespace engine
