/*
 * Holds pixels as one tightly packed byte array, four bytes to a pixel in the order r, g, b, a,
 * and does the cutting, blending and PNG transfer on it. At, Set and Blend check the bounds
 * themselves, so the drawing and cutting methods built on them can run over the edges without
 * checks of their own. The methods that derive a new picture leave the source untouched, while
 * Set, Blend, Draw and FillRect change the image in place.
 */
#include "tools/art/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

namespace art {

Image::Image(int width, int height, Rgba fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  pixels_.resize(size_t(width_) * height_ * 4);
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = fill.r;
    pixels_[i + 1] = fill.g;
    pixels_[i + 2] = fill.b;
    pixels_[i + 3] = fill.a;
  }
}

Image Image::LoadPng(const std::string& path, std::string* error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    if (error) *error = path + ": " + IMG_GetError();
    return {};
  }
  // On a little-endian machine this format lies in memory as r, g, b, a, which is the order of
  // pixels_, so rows can be copied as they are.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = path + ": " + SDL_GetError();
    return {};
  }
  Image out(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // A surface row may be padded, so the step between source rows is pitch, while the destination
    // rows are exactly width * 4 bytes.
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
    std::copy(row, row + size_t(rgba->w) * 4, out.pixels_.begin() + size_t(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

bool Image::SavePng(const std::string& path, std::string* error) const {
  if (empty()) {
    if (error) *error = path + ": empty image";
    return false;
  }
  // The surface borrows pixels_ instead of copying it; freeing the surface leaves the buffer
  // alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32,
                                                      width_ * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    if (error) *error = path + ": " + SDL_GetError();
    return false;
  }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok && error) *error = path + ": " + IMG_GetError();
  SDL_FreeSurface(s);
  return ok;
}

Rgba Image::At(int x, int y) const {
  if (!Contains(x, y)) return {};
  const uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba c) {
  if (!Contains(x, y)) return;
  uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Image::Blend(int x, int y, Rgba c) {
  if (!Contains(x, y) || c.a == 0) return;
  if (c.a == 255) return Set(x, y, c);
  Rgba d = At(x, y);
  // The old pixel keeps only the share the new one lets through. With alpha 128 over an opaque
  // pixel, da is 127 and oa 255, so red 200 over red 100 gives (200 * 128 + 100 * 127) / 255 =
  // 150.
  const int sa = c.a, da = d.a * (255 - sa) / 255, oa = sa + da;
  auto mix = [&](uint8_t s, uint8_t t) { return uint8_t((s * sa + t * da) / std::max(oa, 1)); };
  Set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), uint8_t(oa)});
}

// The result has the full size of r even where r leaves the image; At supplies transparent pixels
// there. A crop starting at x = -2 begins with two clear columns.
Image Image::Crop(Rect r) const {
  Image out(std::max(r.w, 0), std::max(r.h, 0));
  for (int y = 0; y < out.height_; ++y)
    for (int x = 0; x < out.width_; ++x) out.Set(x, y, At(r.x + x, r.y + y));
  return out;
}

void Image::Draw(const Image& src, int x, int y) {
  for (int sy = 0; sy < src.height_; ++sy)
    for (int sx = 0; sx < src.width_; ++sx) Blend(x + sx, y + sy, src.At(sx, sy));
}

Image Image::Scaled(int factor) const {
  // A factor below 1 counts as 1, which also keeps the divisions below from dividing by zero.
  factor = std::max(factor, 1);
  Image out(width_ * factor, height_ * factor);
  for (int y = 0; y < out.height_; ++y)
    for (int x = 0; x < out.width_; ++x) out.Set(x, y, At(x / factor, y / factor));
  return out;
}

Image Image::Flipped() const {
  Image out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.Set(width_ - 1 - x, y, At(x, y));
  return out;
}

Image Image::Tinted(float kr, float kg, float kb) const {
  Image out = *this;
  // Rounds, then clamps so bright colours do not wrap: 200 * 1.5 is 300 and becomes 255.
  auto k = [](uint8_t v, float f) { return uint8_t(std::clamp(std::lround(v * f), 0L, 255L)); };
  for (size_t i = 0; i < out.pixels_.size(); i += 4) {
    out.pixels_[i] = k(out.pixels_[i], kr);
    out.pixels_[i + 1] = k(out.pixels_[i + 1], kg);
    out.pixels_[i + 2] = k(out.pixels_[i + 2], kb);
  }
  return out;
}

// Blends rather than overwrites, so a translucent colour tints what is there and alpha 0 changes
// nothing.
void Image::FillRect(Rect r, Rgba c) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) Blend(x, y, c);
}

int Image::OpaqueCount() const {
  int n = 0;
  for (size_t i = 3; i < pixels_.size(); i += 4) n += pixels_[i] > 0;
  return n;
}

Rect Image::OpaqueBounds() const {
  // The bounds start inside out, so the first visible pixel sets all four; x1 still at -1 means
  // none was found.
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (At(x, y).a > 0) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace art
