#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLoaderRegistry.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

class Engine;

// Builds a built-in resource from its file; the wanted type lets one file kind serve
// several asset types (a PNG as a texture or as a sprite). Null when it cannot.
using ResourceLoader = std::function<std::shared_ptr<Asset>(const std::string& file, const std::type_info& wanted)>;

// The engine's asset service, owned by the engine: the component and asset-kind
// registries that packages and prefab files are read with, the loaded packages, and
// the built-in resources: files Resources/<path>.<ext> of the read-only data folder,
// loaded by path with the extensions tried in registration order, and cached.
class Resources {
 public:
  explicit Resources(Engine& engine);
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // The current engine's service, or null when no engine runs.
  static Resources* Current();

  // The built-in resource at path (no extension) of the type; null after logging when
  // there is none.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    Resources* r = Current();
    return r ? std::static_pointer_cast<T>(r->LoadResource(path, typeid(T), AssetBundle::FitsType<T>(), true))
             : nullptr;
  }
  // For prefab fields that name a built-in resource: the resource at path whose type is
  // the field's (a texture field also takes a render texture); null without logging.
  std::shared_ptr<Asset> LoadForField(const std::string& path, const std::type_info& fieldType);
  // Every built-in resource of the type below the folder ("" for all), by path.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> out;
    if (Resources* r = Current())
      for (auto& a : r->LoadAllResources(folder, typeid(T), AssetBundle::FitsType<T>()))
        out.push_back(std::static_pointer_cast<T>(a));
    return out;
  }
  // Drops cached built-in resources that nobody else holds.
  static void UnloadUnusedAssets();

  ComponentRegistry& components() { return components_; }
  AssetLoaderRegistry& loaders() { return loaders_; }
  // Adds a file extension (without the dot) that built-in resources are looked for with.
  void RegisterExtension(const std::string& extension, ResourceLoader loader);

  // The loaded package of that name, or null.
  std::shared_ptr<AssetBundle> FindBundle(const std::string& name) const;
  // The folder packages live in: <read-only data>/AssetBundle.
  std::string BundleRoot() const;

 private:
  friend class AssetBundle;
  bool AddBundle(const std::shared_ptr<AssetBundle>& bundle);
  void RemoveBundle(const AssetBundle* bundle);

  std::shared_ptr<Asset> LoadResource(const std::string& path, const std::type_info& wanted,
                                      const AssetBundle::Fits& fits, bool logMissing);
  std::vector<std::shared_ptr<Asset>> LoadAllResources(const std::string& folder, const std::type_info& wanted,
                                                       const AssetBundle::Fits& fits);
  void DropUnused();

  Engine& engine_;
  ComponentRegistry components_;
  AssetLoaderRegistry loaders_;
  std::map<std::string, std::shared_ptr<AssetBundle>> bundles_;
  std::vector<std::pair<std::string, ResourceLoader>> extensions_;
  std::map<std::string, std::shared_ptr<Asset>> cache_;
};

// Registers the built-in resource file kinds the engine reads itself: png (texture or
// sprite), json and txt (text), wav, ogg and mp3 (audio clips), rendertexture (a JSON
// {"width", "height"} that makes an empty render texture of that size).
void RegisterEngineResourceLoaders(Resources& resources);

}  // namespace engine
