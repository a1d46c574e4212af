#pragma once

namespace engine {

class Engine;

// Placeholder until this module is built.
class WebRequestSystem {
 public:
  explicit WebRequestSystem(Engine&) {}
  void Tick() {}
};

}  // namespace engine
