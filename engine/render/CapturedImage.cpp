/*
 * Looks up, crops and saves pixels held as tightly packed RGBA8 rows. The fields are public, so
 * lookups and crops check the buffer's real size as well as the stated dimensions. A crop is a
 * separate copy.
 */
#include "engine/render/CapturedImage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/JpegWriter.h"

namespace engine {

std::array<uint8_t, 4> CapturedImage::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // Four bytes per pixel, row after row: in a 4-wide image pixel (1, 2) starts at byte (2 * 4 + 1)
  // * 4 = 36.
  size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  if (at + 4 > rgba.size()) return {0, 0, 0, 0};
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

CapturedImage CapturedImage::Crop(int x, int y, int w, int h) const {
  CapturedImage out;
  // Comparing w with width - x, rather than x + w with width, keeps a huge w from overflowing int.
  bool inside = x >= 0 && y >= 0 && w > 0 && h > 0 && w <= width - x && h <= height - y &&
                rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (!inside) return out;
  out.width = w;
  out.height = h;
  out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  size_t rowBytes = static_cast<size_t>(w) * 4;
  for (int row = 0; row < h; ++row) {
    auto from = rgba.begin() + static_cast<std::ptrdiff_t>(
                                   (static_cast<size_t>(y + row) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4);
    std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes),
              out.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * rowBytes));
  }
  return out;
}

bool CapturedImage::SaveJpeg(const std::string& path, int quality) const {
  if (empty()) {
    Log::Error("capture: nothing to write to " + path);
    return false;
  }
  // The true says row 0 is the bottom row, so the writer starts from the last one.
  return WriteJpeg(path, width, height, rgba, true, quality);
}

}  // namespace engine
