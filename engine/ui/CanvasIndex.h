#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Scene;

// What each active and enabled canvas draws and takes raycasts on, canvases in hierarchy
// order. Built from the canvas registry and rebuilt only after the scene's UI version
// moved (a canvas, graphic or mask switched on or off, an object moved or given Destroy),
// so the per-frame draw and raycast passes never walk the scene. Owned by the Engine.
class CanvasIndex {
 public:
  struct Target {
    Graphic* graphic;
    int rank;  // depth-first position of its object among all canvas objects
  };
  struct Entry {
    Canvas* canvas;
    // Enabled graphics on active objects under this canvas and not under a nested one,
    // depth first in sibling order; drawn leaves out objects given Destroy and graphics a
    // mask hides.
    std::vector<Graphic*> drawn;
    std::vector<Target> raycast;
  };

  // The entries for the scene, rebuilt first when it changed; valid until the next call.
  const std::vector<Entry>& Entries(Scene& scene);

 private:
  void Rebuild(Scene& scene);

  const Scene* scene_ = nullptr;
  uint64_t version_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace engine
