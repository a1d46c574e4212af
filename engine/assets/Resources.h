#pragma once

namespace engine {

class Engine;

// Placeholder until this module is built.
class Resources {
 public:
  explicit Resources(Engine&) {}

};

}  // namespace engine
