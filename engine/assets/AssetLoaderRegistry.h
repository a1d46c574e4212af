#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetLoadContext.h"

namespace engine {

// Builds one asset from its package entry; null (after logging) when the entry is bad.
using AssetLoader = std::function<std::shared_ptr<Asset>(const AssetLoadContext&)>;

// Maps the asset kinds named in package indexes ("sprite", "prefab", "audio"...) to
// their loaders. The engine's Resources owns one; modules add their kinds to it.
class AssetLoaderRegistry {
 public:
  void Register(const std::string& kind, AssetLoader loader) { loaders_[kind] = std::move(loader); }
  // The loader of the kind, or null.
  const AssetLoader* Find(const std::string& kind) const {
    auto it = loaders_.find(kind);
    return it == loaders_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, AssetLoader> loaders_;
};

// Registers the kinds the engine builds itself: texture, sprite, tileset, prefab, text,
// json, audio, armature and the package manifest.
void RegisterEngineAssetLoaders(AssetLoaderRegistry& registry);

}  // namespace engine
