/*
 * Turns PNG bytes held in memory into a tightly packed RGBA texture through SDL_image. The claimed
 * size is read straight from the header first, so the limits apply before the decoder runs. The
 * decoded surface is then converted to one pixel format and copied out row by row. Each refusal
 * goes through one helper that fills the optional error text and returns null.
 */
#include "engine/assets/TextureDecoder.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace engine {

namespace {

// Far above any atlas the game ships; a header claiming more is refused before any
// pixel memory is asked for.
constexpr uint32_t kMaxSide = 8192;
// Tighter than the side limit squared: 8192 x 2048 just passes, 8192 x 4096 does not.
constexpr uint64_t kMaxPixels = uint64_t{4096} * 4096;

uint32_t BigEndian32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  // The cast keeps a byte of 0x80 or more from being sign-extended over the higher bits.
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
  return v;
}

// The size a PNG's header claims; false when the bytes do not start like a PNG.
bool PngSize(const std::string& bytes, uint32_t& width, uint32_t& height) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // 24 bytes reach to the end of the height field, so both reads below stay inside the buffer.
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
  width = BigEndian32(bytes, 16);
  height = BigEndian32(bytes, 20);
  return true;
}

}  // namespace

std::shared_ptr<Texture> DecodeTexture(const std::string& bytes, std::string* error) {
  auto refuse = [&](const std::string& what) -> std::shared_ptr<Texture> {
    if (error) *error = what;
    return nullptr;
  };
  auto fail = [&](const std::string& what) { return refuse(what + ": " + SDL_GetError()); };
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return refuse("empty or oversized file");
  uint32_t width = 0, height = 0;
  if (!PngSize(bytes, width, height)) return refuse("not an image (PNG expected)");
  if (width > kMaxSide || height > kMaxSide || uint64_t{width} * height > kMaxPixels)
    return refuse("image too large (" + std::to_string(width) + " x " + std::to_string(height) + ")");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return fail("cannot read bytes");
  // The 1 makes SDL_image close rw, on failure too, so it is not freed here.
  SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "PNG");
  if (!loaded) return fail("not an image");
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return fail("cannot convert to RGBA");

  auto texture = std::make_shared<Texture>();
  texture->width = rgba->w;
  texture->height = rgba->h;
  texture->pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  // Surface rows may be padded to pitch bytes, while the texture's rows are packed, so one single
  // copy could skew the image.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(texture->pixels.data() + y * row, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return texture;
}

}  // namespace engine
