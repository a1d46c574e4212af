/*
 * Turns fans, grids and texture copies given with y upwards into SDL calls, where y runs
 * downwards. SetTarget has to come first, because SetClip, Submit and Copy flip against its
 * height. Fan and DrawGrid only build triangle indices; Submit turns the shared positions_ and
 * uvs_ into vertices and draws them.
 */
#include "engine/platform/backends/sdl/SdlPainter.h"

#include <SDL.h>

#include <cmath>

namespace engine {

unsigned char SdlPainter::ToByte(float channel) {
  // Clamping first keeps out-of-range colours from wrapping; 0.5 gives 127.5 and rounds to 128.
  return static_cast<unsigned char>(std::nearbyint(math::Clamp01(channel) * 255.f));
}

void SdlPainter::SetTarget(SDL_Texture* target, int width, int height) {
  SDL_SetRenderTarget(renderer_, target);
  width_ = width;
  height_ = height;
}

void SdlPainter::Clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
  SDL_RenderClear(renderer_);
}

void SdlPainter::SetClip(const Rect* clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Edges round outwards so that partly covered pixels stay visible. At height 100, a clip from y
  // 10.5 to 40.2 covers rows 59 up to 90.
  int x0 = static_cast<int>(std::floor(clip->xMin())), x1 = static_cast<int>(std::ceil(clip->xMax()));
  int top = static_cast<int>(std::floor(static_cast<float>(height_) - clip->yMax()));
  int bottom = static_cast<int>(std::ceil(static_cast<float>(height_) - clip->yMin()));
  SDL_Rect r{x0, top, x1 - x0, bottom - top};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::Fan(SDL_Texture* texture, const std::vector<Vector2>& positions, const std::vector<Vector2>& uvs,
                     Color color) {
  // Fewer than three points enclose no area, and Submit reads one uv per position.
  if (positions.size() < 3 || uvs.size() != positions.size()) return;
  positions_ = positions;
  uvs_ = uvs;
  indices_.clear();
  // Four points give the triangles 0-1-2 and 0-2-3. All share point 0, which suits convex
  // outlines.
  for (int i = 1; i + 1 < static_cast<int>(positions.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  Submit(texture, color);
}

// Expects positions_ and uvs_ to be filled row by row already. In a grid of four columns the first
// cell has corners 0, 1, 4 and 5 and becomes triangles 0-1-5 and 0-5-4.
void SdlPainter::DrawGrid(SDL_Texture* texture, int columns, int rows, Color color) {
  indices_.clear();
  for (int j = 0; j + 1 < rows; ++j)
    for (int i = 0; i + 1 < columns; ++i) {
      int a = j * columns + i, b = a + 1, c = a + columns, d = c + 1;
      indices_.insert(indices_.end(), {a, b, d, a, d, c});
    }
  Submit(texture, color);
}

void SdlPainter::Submit(SDL_Texture* texture, Color color) {
  SDL_Color tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  if (tint.a == 0 || indices_.empty()) return;
  vertices_.resize(positions_.size());
  float h = static_cast<float>(height_);
  for (size_t i = 0; i < positions_.size(); ++i)
    vertices_[i] = SDL_Vertex{{positions_[i].x, h - positions_[i].y}, tint, {uvs_[i].x, uvs_[i].y}};
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void SdlPainter::Copy(SDL_Texture* texture, int x, int top, int w, int h, Color c) {
  if (!texture) return;
  // The tint and alpha stay on the texture after a draw, so both are set for each copy.
  SDL_SetTextureColorMod(texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
  SDL_SetTextureAlphaMod(texture, ToByte(c.a));
  // top is the upper edge measured from the bottom: at height 100, a top of 30 lands at SDL row
  // 70.
  SDL_Rect dst{x, height_ - top, w, h};
  SDL_RenderCopy(renderer_, texture, nullptr, &dst);
}

}  // namespace engine
