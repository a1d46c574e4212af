#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/CapturedImage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Engine;
class HeadlessRenderer;
class Renderable;

// Builds each frame's draw list (every enabled camera in depth order, each with the
// sprite renderers, armatures and world texts it sees, back to front: by sorting layer,
// sorting order, farther z first, then creation) and hands it to
// the backend; reads the screen back for captures. Owned by the Engine, which renders
// after deferred destruction and serves queued captures after the end-of-frame waits.
class RenderSystem {
 public:
  explicit RenderSystem(Engine& engine);
  ~RenderSystem();

  // Replaces the backend; null goes back to a headless one.
  void SetRenderer(std::unique_ptr<Renderer> renderer);
  Renderer& renderer() { return *renderer_; }
  // The backend when it is the headless one, else null.
  HeadlessRenderer* headless();

  // Sorting layers from back to front. "Default" is the rank of the empty name and of
  // names not listed; without a list every layer is "Default".
  void SetSortingLayers(std::vector<std::string> names) { sortingLayers_ = std::move(names); }
  int SortingLayerRank(const std::string& name) const;

  // What the last Render handed to the backend.
  const FrameDrawList& lastFrame() const { return last_; }

  // The screen as last drawn, row 0 at the bottom; null when it cannot be read.
  std::shared_ptr<CapturedImage> ReadScreen();
  // Writes the screen as a JPEG at the end of this frame, once everything has drawn.
  void RequestScreenshot(std::string path, int quality = 90);

  void Render();
  void EndOfFrame();

 private:
  void BuildFrame(FrameDrawList& frame);

  Engine& engine_;
  std::unique_ptr<Renderer> renderer_;
  std::vector<std::string> sortingLayers_;
  FrameDrawList last_;
  // Per-frame scratch kept to reuse its storage.
  std::vector<int> layers_;
  std::vector<uint32_t> order_;
  struct Screenshot {
    std::string path;
    int quality;
  };
  std::vector<Screenshot> pendingShots_;
};

}  // namespace engine
