#include "engine/assets/TextureDecoder.h"

#include <SDL_image.h>

#include <cstring>

namespace engine {

std::shared_ptr<Texture> DecodeTexture(const std::string& bytes, std::string* error) {
  auto fail = [&](const char* what) -> std::shared_ptr<Texture> {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return fail("empty or oversized file");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return fail("cannot read bytes");
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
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
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(texture->pixels.data() + y * row, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return texture;
}

}  // namespace engine
