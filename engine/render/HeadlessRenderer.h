#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// The test backend: draws nothing, keeps the last frame's draw list for inspection,
// clears render textures to their camera's background, and reads the screen back as the
// main camera's background colour.
class HeadlessRenderer : public Renderer {
 public:
  void DrawFrame(const FrameDrawList& frame) override;
  bool ReadPixels(int width, int height, CapturedImage& out) override;

  const FrameDrawList& lastFrame() const { return last_; }
  int framesDrawn() const { return framesDrawn_; }

 private:
  FrameDrawList last_;
  int framesDrawn_ = 0;
  Color screenColor_ = Color::black();
};

}  // namespace engine
