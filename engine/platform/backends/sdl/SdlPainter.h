#pragma once
#include <SDL_render.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Draws textured or plain triangle meshes and texture copies into the current target of
// an SDL renderer. Positions are target pixels with y up (the engine's screen convention);
// texture coordinates run 0..1 with v down (row 0 at the top). Owned by the SdlRenderer.
class SdlPainter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  SDL_Renderer* renderer() const { return renderer_; }
  // Makes texture (null: the window) the target, width x height pixels.
  void SetTarget(SDL_Texture* target, int width, int height);
  int targetWidth() const { return width_; }
  int targetHeight() const { return height_; }

  void Clear(Color color);
  // Clips drawing to a rect in target pixels (y up); null stops clipping.
  void SetClip(const Rect* clip);

  // A convex polygon as a fan from its first point; uvs match positions one to one.
  void Fan(SDL_Texture* texture, const std::vector<Vector2>& positions, const std::vector<Vector2>& uvs, Color color);
  // A grid of quads: xs.size() x ys.size() points with positions from place(i, j), the
  // column texture coordinates us and row texture coordinates vs.
  template <class Place>
  void Grid(SDL_Texture* texture, int columns, int rows, Place place, const float* us, const float* vs, Color color) {
    positions_.clear();
    uvs_.clear();
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < columns; ++i) {
        positions_.push_back(place(i, j));
        uvs_.push_back({us[i], vs[j]});
      }
    DrawGrid(texture, columns, rows, color);
  }
  // Copies a whole texture, tinted, to the w x h pixel rect whose top-left corner is (x, top)
  // (top counted with y up like every position here).
  void Copy(SDL_Texture* texture, int x, int top, int w, int h, Color color);

  static unsigned char ToByte(float channel);

 private:
  void DrawGrid(SDL_Texture* texture, int columns, int rows, Color color);
  void Submit(SDL_Texture* texture, Color color);

  SDL_Renderer* renderer_;
  int width_ = 0;
  int height_ = 0;
  std::vector<Vector2> positions_;
  std::vector<Vector2> uvs_;
  std::vector<int> indices_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
