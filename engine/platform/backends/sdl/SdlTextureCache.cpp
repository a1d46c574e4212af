/*
 * Keeps SDL textures for engine textures, keyed by address. Get finds or creates the entry and
 * uploads pixels when the versions differ, ReadBack brings drawn pixels back into a render
 * texture, and Sweep destroys entries whose owner is gone. Owners are held weakly, so the cache
 * does not keep engine textures alive.
 */
#include "engine/platform/backends/sdl/SdlTextureCache.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
// Four bytes per pixel, so 16 x 8 needs 512. Widening before the multiplication avoids int
// overflow.
bool PixelsMatch(const Texture& t) {
  return t.pixels.size() == static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4;
}
}  // namespace

SdlTextureCache::~SdlTextureCache() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SdlTextureCache::Entry* SdlTextureCache::Create(const std::shared_ptr<Texture>& texture, bool target) {
  int access = target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, texture->width, texture->height);
  if (!sdl) {
    Log::Error("render: cannot create a " + std::to_string(texture->width) + "x" + std::to_string(texture->height) +
               " texture for \"" + texture->name() + "\": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(sdl, SDL_ScaleModeNearest);
  if (target) {
    // A render texture nobody has drawn yet shows as transparent.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // Create can run while a camera is drawing, so the target is switched just for the clear and
    // then put back.
    SDL_SetRenderTarget(renderer_, sdl);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
  }
  // The slot may still hold the SDL texture of an earlier owner at this address, which must be
  // destroyed before it is overwritten. The new entry starts as not uploaded, so Get sends its
  // pixels next.
  Entry& entry = entries_[texture.get()];
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry = Entry{texture, sdl, texture->width, texture->height, texture->version, false};
  return &entry;
}

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<Texture>& texture) {
  if (!IsUsable(texture) || texture->width <= 0 || texture->height <= 0) return nullptr;
  bool target = dynamic_cast<RenderTexture*>(texture.get()) != nullptr;
  auto it = entries_.find(texture.get());
  Entry* entry = it == entries_.end() ? nullptr : &it->second;
  // A freed texture's address can come back for a new one; sizes never change in place.
  if (entry && (entry->owner.lock() != texture || entry->width != texture->width || entry->height != texture->height))
    entry = nullptr;
  if (!entry && !(entry = Create(texture, target))) return nullptr;
  if (!entry->uploaded || entry->version != texture->version) {
    if (PixelsMatch(*texture)) {
      SDL_UpdateTexture(entry->texture, nullptr, texture->pixels.data(), texture->width * 4);
      entry->uploaded = true;
    } else if (!target) {
      // An ordinary texture cannot be shown without matching pixels; a render texture can, since
      // its image may exist only on the SDL side.
      return nullptr;
    }
    entry->version = texture->version;
  }
  return entry->texture;
}

void SdlTextureCache::ReadBack(RenderTexture& target) {
  auto it = entries_.find(&target);
  if (it == entries_.end()) return;
  target.pixels.resize(static_cast<size_t>(target.width) * static_cast<size_t>(target.height) * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, target.pixels.data(), target.width * 4) != 0)
    Log::Error(std::string("render: cannot read back render texture \"") + target.name() + "\": " + SDL_GetError());
  ++target.version;
  // Both versions move together, say from 4 to 5, so the next Get sees no change and skips the
  // upload.
  it->second.version = target.version;
  it->second.uploaded = true;
}

void SdlTextureCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    std::shared_ptr<Texture> owner = it->second.owner.lock();
    if (owner && owner->IsValid()) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = entries_.erase(it);
  }
}

}  // namespace engine
