#pragma once

namespace engine {

class Engine;

// Advances every active armature and frame effect once a frame on game time, after
// the tweens; their events and completions fire from here. Owned by the Engine.
class AnimationSystem {
 public:
  explicit AnimationSystem(Engine& engine) : engine_(engine) {}
  void Tick();

 private:
  Engine& engine_;
};

}  // namespace engine
