#pragma once

namespace engine {

class Engine;

// Placeholder until this module is built.
class AnimationSystem {
 public:
  explicit AnimationSystem(Engine&) {}
  void Tick() {}
};

}  // namespace engine
