#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Pixels read back from the screen: RGBA8, width * height * 4 bytes, row 0 at the bottom.
// Empty (0 x 0) when the read failed.
struct CapturedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

}  // namespace engine
