#pragma once
#include <cstddef>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Engine;

// Drives the engine's top-level tweens once per frame, after routines: each on the game
// delta, or on the unscaled delta when it asked for real time. A tween starts moving on
// the frame after the one it was made in. Owned by the Engine; kills every tween it still
// holds when it goes, so handles kept by game code turn into no-ops.
class TweenManager {
 public:
  explicit TweenManager(Engine& engine) : engine_(engine) {}
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Hands a new tween to the current engine's manager; without an engine it is killed.
  static void Adopt(const TweenPtr& tween);

  void Add(const TweenPtr& tween);
  void Tick();
  // Kills every tween tied to target, in sequences too (those never complete); complete
  // jumps the top-level ones to their end first. Returns how many top-level tweens died.
  int KillTweensOf(const Object* target, bool complete);
  // Top-level tweens still alive.
  size_t ActiveCount() const;

 private:
  struct Entry {
    TweenPtr tween;
    int frame = 0;  // frame it was made in
  };
  void Sweep();

  Engine& engine_;
  std::vector<Entry> entries_;
  int depth_ = 0;
};

}  // namespace engine
