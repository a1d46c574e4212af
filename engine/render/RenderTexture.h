#pragma once
#include "engine/render/Texture.h"

namespace engine {

// A texture a camera renders into. Its pixels stay as the last drawing left them, so a
// camera that is switched off leaves its last image in place. Owned by whoever made it
// (usually shared between the camera and a RawImage showing it).
class RenderTexture : public Texture {
 public:
  RenderTexture() = default;
  RenderTexture(int w, int h) {
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
  }
};

}  // namespace engine
