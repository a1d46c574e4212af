#pragma once

namespace engine {

class Engine;

// Placeholder until this module is built.
class AudioSystem {
 public:
  explicit AudioSystem(Engine&) {}
  void Tick() {}
};

}  // namespace engine
