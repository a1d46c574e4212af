#pragma once

namespace engine {

class Engine;

// Placeholder until this module is built.
class Platform {
 public:
  explicit Platform(Engine&) {}

};

}  // namespace engine
