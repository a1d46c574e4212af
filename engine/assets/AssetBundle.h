#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundleCreateRequest.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/render/Texture.h"

namespace engine {

struct AssetLoadContext;

// A loaded asset package: the folder AssetBundle/<name>/ of the read-only data folder
// and its index package.json:
//
//   {"assets": [
//     {"name": "items", "kind": "texture", "file": "items.png"},
//     {"name": "sword", "kind": "sprite", "atlas": "items.png", "rect": [0, 0, 32, 32],
//      "pivot": [0.5, 0.5], "border": [0, 0, 0, 0], "pixelsPerUnit": 32},
//     {"name": "Dungeon_1", "kind": "tileset", "sprites": ["floor", "wall"]},
//     {"name": "HomeCanvas", "kind": "prefab", "file": "HomeCanvas.json"},
//     {"name": "notes", "kind": "text", "file": "notes.txt"},
//     {"name": "knight", "kind": "armature", "file": "knight.json"},
//     {"name": "hit", "kind": "audio", "file": "hit.wav"},
//     {"name": "AssetBundleManifest", "kind": "manifest",
//      "bundles": [{"name": "home/canvas", "dependencies": ["ui/common"]}]}]}
//
// Sprite rects are in atlas pixels with y from the top; pivot, border and
// pixelsPerUnit are optional. Assets are built the first time they are asked for and
// then shared. The engine's Resources keeps every loaded package until Unload; users
// hold shared pointers, so nothing is freed under them.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  using Fits = std::function<bool(const Asset&)>;

  // Loads the package in the folder at path. Null after logging when the folder holds no
  // valid index or a package of that name is loaded already.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
  // The same, done on a later frame.
  static AssetBundleCreateRequest LoadFromFileAsync(const std::string& path);

  // The package name: the folder below AssetBundle/ ("home/canvas").
  const std::string& name() const { return name_; }
  const std::string& folder() const { return folder_; }
  // The folder as messages show it ("AssetBundle/home/canvas").
  const std::string& displayFolder() const { return displayFolder_; }
  bool isLoaded() const { return loaded_; }

  bool Contains(const std::string& assetName) const;
  // Every asset name, each once, in index order.
  std::vector<std::string> GetAllAssetNames() const;

  // The asset of that name and type; null after logging when there is none.
  template <class T = Asset>
  std::shared_ptr<T> LoadAsset(const std::string& assetName) {
    return std::static_pointer_cast<T>(LoadAssetLogged(assetName, FitsType<T>()));
  }
  // Every asset of the type, in index order.
  template <class T = Asset>
  std::vector<std::shared_ptr<T>> LoadAllAssets() {
    std::vector<std::shared_ptr<T>> out;
    for (auto& a : FindAll(FitsType<T>())) out.push_back(std::static_pointer_cast<T>(a));
    return out;
  }
  template <class T = Asset>
  AssetBundleRequest LoadAssetAsync(const std::string& assetName) {
    return MakeRequest(assetName, FitsType<T>(), false);
  }
  template <class T = Asset>
  AssetBundleRequest LoadAllAssetsAsync() {
    return MakeRequest("", FitsType<T>(), true);
  }

  // Forgets the package; with unloadAllLoadedObjects its assets go invalid (they stay
  // allocated while someone holds them). Scene objects copied from its prefabs live on.
  void Unload(bool unloadAllLoadedObjects);

  // For loaders and prefab references: the first asset of that name that fits, built on
  // first use; null without logging when there is none.
  std::shared_ptr<Asset> Find(const std::string& assetName, const Fits& fits);
  std::vector<std::shared_ptr<Asset>> FindAll(const Fits& fits);
  // The texture decoded from the package's image file named by the field, shared by
  // every asset that names the same file; null after logging.
  std::shared_ptr<Texture> AtlasTexture(const AssetLoadContext& context, const char* field);

  template <class T>
  static Fits FitsType() {
    if constexpr (std::is_same_v<T, Asset>)
      return [](const Asset&) { return true; };
    else
      return [](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; };
  }

 private:
  struct Entry {
    std::string name;
    std::string kind;
    nlohmann::json json;
    size_t index = 0;
    enum class State { Unbuilt, Building, Built, Failed } state = State::Unbuilt;
    std::shared_ptr<Asset> asset;
  };

  AssetBundle(std::string name, std::string folder, std::string displayFolder);
  static std::shared_ptr<AssetBundle> Open(const std::string& path);
  bool ReadIndex();
  std::shared_ptr<Asset> Build(Entry& entry);
  std::shared_ptr<Asset> LoadAssetLogged(const std::string& assetName, const Fits& fits);
  AssetBundleRequest MakeRequest(const std::string& assetName, Fits fits, bool all);

  std::string name_;
  std::string folder_;
  std::string displayFolder_;
  bool loaded_ = true;
  std::vector<Entry> entries_;
  std::map<std::string, std::shared_ptr<Texture>> atlases_;
};

}  // namespace engine
