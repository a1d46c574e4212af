#pragma once
#include <memory>

#include "engine/platform/backends/sdl/SdlCanvasDrawer.h"
#include "engine/platform/backends/sdl/SdlPainter.h"
#include "engine/platform/backends/sdl/SdlTextDrawer.h"
#include "engine/platform/backends/sdl/SdlTextureCache.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TtfFontMetrics;

// The desktop drawing backend. Each frame it draws every camera's list into an offscreen
// texture of the logical screen's size (or into the camera's render texture, whose pixels
// it then reads back), then every shown canvas in order on top, and finally copies that
// screen texture letterboxed into the window. Screen reads come from the offscreen texture,
// so captures always have the logical size. Owned by the RenderSystem; the SDL renderer it
// draws with must outlive it.
class SdlRenderer : public Renderer {
 public:
  // font may be null: texts are then skipped.
  SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<TtfFontMetrics> font);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void DrawFrame(const FrameDrawList& frame) override;
  bool ReadPixels(int width, int height, CapturedImage& out) override;

  const SdlTextureCache& textures() const { return textures_; }

 private:
  bool EnsureScreen(int width, int height);
  void DrawCamera(const FrameDrawList& frame, const CameraDrawList& camera);
  void DrawWorldText(const DrawItem& item, float pixelsPerUnit, Vector2 at);

  SDL_Renderer* renderer_;
  SdlPainter painter_;
  SdlTextureCache textures_;
  SdlTextDrawer text_;
  SdlCanvasDrawer canvases_;
  SDL_Texture* screen_ = nullptr;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
};

}  // namespace engine
