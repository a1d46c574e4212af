#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Encodes RGBA8 pixels as a JPEG file (libjpeg-turbo). rowZeroAtBottom tells how the
// rows are stored: screen captures keep row 0 at the bottom. Writes through a temporary
// file and returns false (logging why) on any failure, leaving no partial file.
bool WriteJpeg(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
               bool rowZeroAtBottom, int quality = 90);

}  // namespace engine
