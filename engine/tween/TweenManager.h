#pragma once

namespace engine {

class Engine;

// Placeholder until this module is built.
class TweenManager {
 public:
  explicit TweenManager(Engine&) {}
  void Tick() {}
};

}  // namespace engine
