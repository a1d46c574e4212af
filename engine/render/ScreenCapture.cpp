/*
 * Forwards captures to the current engine's render system: one reads the screen at once, the other
 * queues a file, or does nothing without an engine.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

std::shared_ptr<CapturedImage> ScreenCapture::CaptureScreenshotAsTexture() {
  Engine* e = Engine::Current();
  return e ? e->render().ReadScreen() : nullptr;
}

void ScreenCapture::CaptureScreenshot(const std::string& path, int quality) {
  if (Engine* e = Engine::Current()) e->render().RequestScreenshot(path, quality);
}

}  // namespace engine
