#pragma once

namespace engine {

class Engine;

// Placeholder until this module is built.
class EventSystem {
 public:
  explicit EventSystem(Engine&) {}
  void Process() {}
};

}  // namespace engine
