#pragma once

namespace engine {
class Engine;
}

namespace Quillmere {

// Builds the game's only scene in an engine: the main camera with the start-up loader,
// the persistent service root "GameManager", the screen container and the player. The
// desktop game and the scenario tests call it once per engine, before the first frame.
class SceneBuilder {
 public:
  static void Build(engine::Engine& engine);
};

}  // namespace Quillmere
