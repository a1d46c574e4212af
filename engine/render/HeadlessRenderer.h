#pragma once
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

// The test backend: draws no sprites or texts, but clears like a real one. Each camera
// that clears fills its render texture, or the screen image, with its background colour;
// the screen image reads back flipped, as a GPU read-back does. The screen is only filled
// when someone looks at it. The render system owns it.
class HeadlessRenderer : public Renderer {
 public:
  void DrawFrame(const FrameDrawList& frame) override;
  bool ReadPixels(int width, int height, CapturedImage& out) override;

  // The screen as last drawn, row 0 at the top like every texture. Tests may paint on it.
  Texture& screen();

 private:
  Texture screen_;
  std::optional<Color> pendingClear_;
};

}  // namespace engine
