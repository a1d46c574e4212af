/*
 * Turns a frame's draw lists into pixels through SDL. DrawFrame drops stale textures, fits the
 * offscreen screen texture to the frame, runs DrawCamera for each camera in list order, draws the
 * canvases on top and copies the result to the window. DrawCamera hands sprites to the painter as
 * textured fans and texts to the text drawer. They share one painter, so its target must be set
 * before each stage.
 */
#include "engine/platform/backends/sdl/SdlRenderer.h"

#include <SDL.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/platform/backends/sdl/TtfFontMetrics.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Maps world points into a camera's target pixels (y up), as Camera::WorldToScreenPoint does.
struct CameraView {
  Vector2 origin;
  float rotation = 0;
  float halfWidth = 0, halfHeight = 0;
  float width = 0, height = 0;

  // Undoes the camera's position and rotation, then scales to the target: with halfWidth 8 and
  // width 1600, a local x of 4 gives 4 / 16 + 0.5 = 0.75, so pixel 1200. Both half extents must be
  // non-zero, which DrawCamera ensures.
  Vector2 ToPixels(Vector2 world) const {
    Vector2 local = math::Rotate(world - origin, -rotation);
    return {(local.x / (2 * halfWidth) + 0.5f) * width, (local.y / (2 * halfHeight) + 0.5f) * height};
  }
};
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<TtfFontMetrics> font)
    : renderer_(renderer), painter_(renderer), textures_(renderer), text_(painter_, std::move(font)),
      canvases_(painter_, textures_, text_) {}

SdlRenderer::~SdlRenderer() {
  if (screen_) SDL_DestroyTexture(screen_);
}

bool SdlRenderer::EnsureScreen(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  // After a failed creation screen_ is null, so this test fails and the next frame tries again
  // even at an unchanged size.
  if (screen_ && width == screenWidth_ && height == screenHeight_) return true;
  if (screen_) SDL_DestroyTexture(screen_);
  screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!screen_) {
    Log::Error(std::string("render: cannot create the screen texture: ") + SDL_GetError());
    return false;
  }
  screenWidth_ = width;
  screenHeight_ = height;
  SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
  painter_.SetTarget(screen_, width, height);
  // A new target texture has undefined contents, which a camera that does not clear would leave
  // visible.
  painter_.Clear(Color::black());
  return true;
}

void SdlRenderer::DrawWorldText(const DrawItem& item, float pixelsPerUnit, Vector2 at) {
  const TtfFontMetrics* font = text_.font();
  // The size is already in target pixels, so the block keeps its scale of 1: fontSize 20 with
  // characterSize 0.1 at 54 pixels per unit gives 108.
  int size = static_cast<int>(std::nearbyint(item.fontSize * item.characterSize * pixelsPerUnit));
  if (!font || size < 1) return;
  std::vector<TextLine> lines = TextLayout::Build({{item.text, item.color, size}}, *font, 1, 0, size);
  SdlTextDrawer::Block block;
  // In an empty rect the edges and the centre coincide, so the alignment alone decides which part
  // of the text sits at the point.
  block.rect = {at.x, at.y, 0, 0};
  block.alignment = item.alignment;
  text_.Draw(lines, block);
}

void SdlRenderer::DrawCamera(const FrameDrawList& frame, const CameraDrawList& camera) {
  SDL_Texture* target = screen_;
  if (camera.targetTexture && !(target = textures_.Get(camera.targetTexture))) return;
  int width = camera.targetTexture ? camera.targetTexture->width : screenWidth_;
  int height = camera.targetTexture ? camera.targetTexture->height : screenHeight_;
  painter_.SetTarget(target, width, height);
  if (camera.clearFlags == CameraClearFlags::SolidColor) painter_.Clear(camera.backgroundColor);
  if (camera.orthographicSize > 0 && width > 0 && height > 0) {
    CameraView view{{camera.position.x, camera.position.y},
                    camera.rotation,
                    camera.orthographicSize * static_cast<float>(width) / static_cast<float>(height),
                    camera.orthographicSize,
                    static_cast<float>(width),
                    static_cast<float>(height)};
    // Size 5 on a 1600 x 900 target shows 10 units of height: 90 pixels per unit and a half width
    // of about 8.89.
    float pixelsPerUnit = static_cast<float>(height) / (2 * camera.orthographicSize);
    std::vector<Vector2> points(4), uvs(4);
    for (uint32_t index : camera.items) {
      if (index >= frame.items.size()) continue;
      const DrawItem& item = frame.items[index];
      if (item.kind == DrawKind::Text) {
        DrawWorldText(item, pixelsPerUnit, view.ToPixels(item.corners[0]));
        continue;
      }
      const Sprite* sprite = item.sprite.get();
      // Get may have to create and clear a render texture here, in the middle of a camera; the
      // cache then puts this camera's target back.
      SDL_Texture* texture = sprite && sprite->IsValid() ? textures_.Get(sprite->texture) : nullptr;
      if (!texture) continue;
      float tw = static_cast<float>(sprite->texture->width), th = static_cast<float>(sprite->texture->height);
      float u0 = sprite->rect.x / tw, u1 = sprite->rect.xMax() / tw;
      float v0 = sprite->rect.y / th, v1 = sprite->rect.yMax() / th;
      if (item.flipX) std::swap(u0, u1);
      if (item.flipY) std::swap(v0, v1);
      for (int i = 0; i < 4; ++i) points[i] = view.ToPixels(item.corners[i]);
      // v grows downwards, so v1 is the lower edge of an unflipped sprite, and the corners must
      // come as bottom-left, top-left, top-right, bottom-right.
      uvs = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
      painter_.Fan(texture, points, uvs, item.color);
    }
  }
  // The render texture keeps this image in its pixels, for RawImages and captures.
  if (camera.targetTexture) textures_.ReadBack(*camera.targetTexture);
}

void SdlRenderer::DrawFrame(const FrameDrawList& frame) {
  textures_.Sweep();
  if (!EnsureScreen(frame.screenWidth, frame.screenHeight)) return;
  for (const auto& camera : frame.cameras) DrawCamera(frame, camera);
  // The last camera may have left its own render texture as the target.
  painter_.SetTarget(screen_, screenWidth_, screenHeight_);
  for (Canvas* canvas : Canvas::CanvasesInDrawOrder()) canvases_.Draw(*canvas);
  text_.EndFrame();
  // Letterbox the screen into the window; the logical size set on the renderer places it.
  painter_.SetTarget(nullptr, screenWidth_, screenHeight_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, screen_, nullptr, nullptr);
}

bool SdlRenderer::ReadPixels(int width, int height, CapturedImage& out) {
  if (!screen_ || width != screenWidth_ || height != screenHeight_) return false;
  size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> rows(rowBytes * static_cast<size_t>(height));
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, screen_);
  int result = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(), static_cast<int>(rowBytes));
  // Restored before the result is checked, so the target is put back after a failed read too.
  SDL_SetRenderTarget(renderer_, previous);
  if (result != 0) {
    Log::Error(std::string("capture: cannot read the screen: ") + SDL_GetError());
    return false;
  }
  // out is written only after a successful read. With height 3, output row 0 comes from SDL row 2.
  out.width = width;
  out.height = height;
  out.rgba.resize(rows.size());
  // SDL reads top row first; captures count rows from the bottom.
  for (int row = 0; row < height; ++row)
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - row) * rowBytes), rowBytes,
                out.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * rowBytes));
  return true;
}

}  // namespace engine
