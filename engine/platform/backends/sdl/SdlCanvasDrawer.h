#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Image;
class RawImage;
class Text;
class SdlPainter;
class SdlTextureCache;
class SdlTextDrawer;

// Draws the graphics of screen-space canvases onto the screen target: images (simple,
// nine-sliced, filled), raw images and texts with their outlines, clipped by masks and
// faded by canvas groups. Owned by the SdlRenderer.
class SdlCanvasDrawer {
 public:
  SdlCanvasDrawer(SdlPainter& painter, SdlTextureCache& textures, SdlTextDrawer& text)
      : painter_(painter), textures_(textures), text_(text) {}

  void Draw(const Canvas& canvas);

 private:
  void DrawImage(const Image& image, float alpha);
  void DrawRawImage(const RawImage& image, float alpha);
  void DrawText(const Text& text);

  SdlPainter& painter_;
  SdlTextureCache& textures_;
  SdlTextDrawer& text_;
  std::vector<Vector2> points_;
  std::vector<Vector2> uvs_;
};

}  // namespace engine
