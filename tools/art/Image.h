#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace art {

// One RGBA colour, 8 bits a channel.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  static Rgba Hex(uint32_t rgb, uint8_t alpha = 255) {
    return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha};
  }
  bool operator==(const Rgba&) const = default;
};

// A pixel rectangle, y from the top.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

// An RGBA image in memory (row 0 at the top) that the art tool cuts, paints and packs.
// Owned by whoever made it; PNG input and output go through SDL2_image.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = {});

  // The PNG at path; an empty image (and error set) when it does not load.
  static Image LoadPng(const std::string& path, std::string* error);
  bool SavePng(const std::string& path, std::string* error) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgba At(int x, int y) const;
  void Set(int x, int y, Rgba c);
  // Alpha-blends c over the pixel.
  void Blend(int x, int y, Rgba c);

  // The part of the image inside r (clipped).
  Image Crop(Rect r) const;
  // Draws src with its top-left at (x, y), alpha-blended, clipped.
  void Draw(const Image& src, int x, int y);
  // Nearest-neighbour scaled by a whole factor.
  Image Scaled(int factor) const;
  // Mirror image left to right.
  Image Flipped() const;
  // Every pixel's colour multiplied by k (alpha kept).
  Image Tinted(float kr, float kg, float kb) const;
  void FillRect(Rect r, Rgba c);
  // Pixels with alpha above zero.
  int OpaqueCount() const;
  // The smallest rectangle holding every pixel with alpha above zero; w 0 when none.
  Rect OpaqueBounds() const;

  const std::vector<uint8_t>& bytes() const { return pixels_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace art
