#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Decodes image file bytes (PNG and the other formats SDL2_image reads) into an RGBA8
// texture, row 0 at the top. Null with a reason in error when the bytes are no image.
std::shared_ptr<Texture> DecodeTexture(const std::string& bytes, std::string* error = nullptr);

}  // namespace engine
