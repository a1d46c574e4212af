#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// An image in memory: RGBA8 pixels, row 0 at the top. Backends upload it on first draw
// and keep their own copy behind rendererData.
class Texture : public Asset {
 public:
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4, may be empty for render targets
  // Set by the renderer for its own upload; opaque to everything else.
  std::shared_ptr<void> rendererData;
  // Bumped whenever pixels change so the renderer re-uploads.
  uint64_t version = 0;
};

}  // namespace engine
