#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;
class RenderTexture;

// The SDL copies of the engine's textures: each texture is uploaded on first use and again
// when its version changes; render textures get SDL target textures that their cameras
// draw into. Entries whose texture was freed or invalidated are dropped by Sweep. Owned by
// the SdlRenderer; must be destroyed before the SDL renderer.
class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // The SDL texture for texture, up to date with its pixels; null when it cannot be drawn
  // (unusable, empty size, or pixel data that does not match the size).
  SDL_Texture* Get(const std::shared_ptr<Texture>& texture);
  // Copies the current render target (which must be target's SDL texture) back into the
  // render texture's pixels and bumps its version without a re-upload.
  void ReadBack(RenderTexture& target);
  void Sweep();

  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<Texture> owner;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint64_t version = 0;
    bool uploaded = false;
  };
  Entry* Create(const std::shared_ptr<Texture>& texture, bool target);

  SDL_Renderer* renderer_;
  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace engine
