#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Decodes PNG file bytes into an RGBA8 texture, row 0 at the top. Null with a reason in
// error when the bytes are no PNG, or when its header claims more than 8192 pixels a side
// or 4096 x 4096 in all (checked before decoding, so a hostile header allocates nothing).
std::shared_ptr<Texture> DecodeTexture(const std::string& bytes, std::string* error = nullptr);

}  // namespace engine
