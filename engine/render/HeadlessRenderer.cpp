#include "engine/render/HeadlessRenderer.h"

#include <cmath>

namespace engine {

namespace {
uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(std::nearbyint(math::Clamp01(channel) * 255.f));
}

void Fill(std::vector<uint8_t>& pixels, size_t count, Color c) {
  const uint8_t rgba[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  pixels.resize(count * 4);
  for (size_t i = 0; i < count; ++i)
    for (int k = 0; k < 4; ++k) pixels[i * 4 + k] = rgba[k];
}
}  // namespace

void HeadlessRenderer::DrawFrame(const FrameDrawList& frame) {
  last_ = frame;
  ++framesDrawn_;
  for (const auto& cam : frame.cameras) {
    if (cam.isMain && !cam.targetTexture && cam.clearFlags == CameraClearFlags::SolidColor)
      screenColor_ = cam.backgroundColor;
    RenderTexture* target = cam.targetTexture.get();
    if (!target || cam.clearFlags != CameraClearFlags::SolidColor) continue;
    Fill(target->pixels, static_cast<size_t>(target->width) * static_cast<size_t>(target->height),
         cam.backgroundColor);
    ++target->version;
  }
}

bool HeadlessRenderer::ReadPixels(int width, int height, CapturedImage& out) {
  if (width <= 0 || height <= 0) return false;
  out.width = width;
  out.height = height;
  Fill(out.rgba, static_cast<size_t>(width) * static_cast<size_t>(height), screenColor_);
  return true;
}

}  // namespace engine
