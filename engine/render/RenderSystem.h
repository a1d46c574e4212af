#pragma once

namespace engine {

class Engine;

// Placeholder until this module is built.
class RenderSystem {
 public:
  explicit RenderSystem(Engine&) {}
  void Render() {}
  void EndOfFrame() {}
};

}  // namespace engine
