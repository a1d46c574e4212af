#pragma once
#include <memory>
#include <string>

#include "engine/render/CapturedImage.h"

namespace engine {

// Game-facing screen capture on the current engine. Ask from a routine after
// WaitForEndOfFrame so the frame has been drawn completely; earlier in a frame the
// capture shows the previous frame.
class ScreenCapture {
 public:
  // The logical screen, row 0 at the bottom; null without an engine or when the backend
  // cannot read it.
  static std::shared_ptr<CapturedImage> CaptureScreenshotAsTexture();
  // Writes the screen as a JPEG file at the end of the current frame.
  static void CaptureScreenshot(const std::string& path, int quality = 90);
};

}  // namespace engine
