/*
 * Turns camera clears into pixel fills. DrawFrame fills render textures at once but only notes the
 * screen's colour in pendingClear_. screen() does that fill on the next access, and ReadPixels
 * calls it first so that it copies up-to-date pixels.
 */
#include "engine/render/HeadlessRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Clamping first keeps the cast within 0 to 255; with default rounding 0.5 gives 127.5 and then
// 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::nearbyint(math::Clamp01(channel) * 255.f)); }

void Clear(Texture& target, Color c) {
  const uint8_t rgba[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  size_t count = static_cast<size_t>(std::max(target.width, 0)) * static_cast<size_t>(std::max(target.height, 0));
  target.pixels.resize(count * 4);
  if (count > 0) {
    std::copy(rgba, rgba + 4, target.pixels.begin());
    // Doubling copies fill the rest in a handful of block moves.
    for (size_t done = 1; done < count; done *= 2) {
      // The last copy is cut to what is left: for 5 pixels the runs are 1, 2 and then 1.
      size_t n = std::min(done, count - done);
      std::copy_n(target.pixels.begin(), n * 4, target.pixels.begin() + static_cast<std::ptrdiff_t>(done * 4));
    }
  }
  ++target.version;
}
}  // namespace

void HeadlessRenderer::DrawFrame(const FrameDrawList& frame) {
  if (screen_.width != frame.screenWidth || screen_.height != frame.screenHeight) {
    screen_.width = std::max(frame.screenWidth, 0);
    screen_.height = std::max(frame.screenHeight, 0);
    // The old pixels no longer fit the new size, so a fill is due even if no camera clears the
    // screen.
    pendingClear_ = Color::black();
  }
  for (const auto& cam : frame.cameras) {
    if (cam.clearFlags != CameraClearFlags::SolidColor) continue;
    // Each clearing camera without a render texture overwrites the pending colour, so the last one
    // decides the screen.
    if (cam.targetTexture)
      Clear(*cam.targetTexture, cam.backgroundColor);
    else
      pendingClear_ = cam.backgroundColor;
  }
}

Texture& HeadlessRenderer::screen() {
  if (pendingClear_) {
    Clear(screen_, *pendingClear_);
    pendingClear_.reset();
  }
  return screen_;
}

bool HeadlessRenderer::ReadPixels(int width, int height, CapturedImage& out) {
  screen();
  if (width <= 0 || height <= 0 || width != screen_.width || height != screen_.height) return false;
  size_t rowBytes = static_cast<size_t>(width) * 4;
  if (screen_.pixels.size() != rowBytes * static_cast<size_t>(height)) return false;
  out.width = width;
  out.height = height;
  out.rgba.resize(screen_.pixels.size());
  for (int row = 0; row < height; ++row) {
    // Flips the rows: with height 3, output row 0 comes from stored row 2.
    auto from = screen_.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - row) * rowBytes);
    std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes),
              out.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * rowBytes));
  }
  return true;
}

}  // namespace engine
