#pragma once
#include "engine/render/CapturedImage.h"
#include "engine/render/DrawList.h"

namespace engine {

// The drawing backend the render system hands each frame to. The desktop backend draws
// with SDL2; the headless one only records. Owned by the RenderSystem.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void DrawFrame(const FrameDrawList& frame) = 0;
  // Reads the logical screen as last drawn: RGBA, row 0 at the bottom. False when it cannot.
  virtual bool ReadPixels(int width, int height, CapturedImage& out) = 0;
};

}  // namespace engine
