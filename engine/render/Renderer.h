#pragma once
#include "engine/render/CapturedImage.h"
#include "engine/render/DrawList.h"

namespace engine {

// The drawing backend the render system hands each frame to. The desktop backend draws
// with SDL2; the headless one only clears. Owned by the RenderSystem.
class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws the cameras of one frame, in order, to the screen or their render textures.
  virtual void DrawFrame(const FrameDrawList& frame) = 0;
  // Reads the logical screen as last drawn into out: RGBA, row 0 at the bottom. False
  // when it cannot.
  virtual bool ReadPixels(int width, int height, CapturedImage& out) = 0;
};

}  // namespace engine
