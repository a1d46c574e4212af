#pragma once

namespace engine {

class Engine;

// Placeholder until this module is built.
class Physics2D {
 public:
  explicit Physics2D(Engine&) {}
  void Tick() {}
};

}  // namespace engine
