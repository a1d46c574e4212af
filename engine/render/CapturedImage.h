#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Pixels read back from the screen: RGBA8, width * height * 4 bytes, row 0 at the bottom.
// Empty (0 x 0) when the read failed. Owned by whoever asked for the capture.
struct CapturedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
  // The pixel at (x, y) counted from the bottom-left; transparent black outside the image.
  std::array<uint8_t, 4> GetPixel(int x, int y) const;
  // The w x h block whose lower-left pixel is (x, y); empty when it does not lie inside.
  CapturedImage Crop(int x, int y, int w, int h) const;
  // Encodes the image as a JPEG file; false (logged) on failure or for an empty image.
  bool SaveJpeg(const std::string& path, int quality = 90) const;
};

}  // namespace engine
