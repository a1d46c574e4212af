/*
 * Loads files from the Resources folder under the read-only data path by a path without extension,
 * and keeps them in a cache until DropUnused finds that nobody else holds them. LoadForField and
 * LoadAllResources both go through LoadResource, which tries the cache first and then the loaders
 * registered for each extension. Cache keys join path and asked type, so one asset can sit under
 * several keys. The class also keeps a table of asset bundles by name.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/assets/AssetFiles.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(Engine& engine) : engine_(engine) {
  RegisterEngineComponents(components_);
  RegisterEngineAssetLoaders(loaders_);
  RegisterEngineResourceLoaders(*this);
}

Resources::~Resources() = default;

Resources* Resources::Current() { return Engine::Current() ? &Engine::Current()->resources() : nullptr; }

void Resources::UnloadUnusedAssets() {
  if (Resources* r = Current()) r->DropUnused();
}

void Resources::RegisterExtension(const std::string& extension, ResourceLoader loader) {
  for (auto& [ext, existing] : extensions_)
    if (ext == extension) {
      // Replacing a loader keeps its place in the list, and that order decides which extension
      // LoadResource tries first.
      existing = std::move(loader);
      return;
    }
  extensions_.emplace_back(extension, std::move(loader));
}

std::shared_ptr<AssetBundle> Resources::FindBundle(const std::string& name) const {
  auto it = bundles_.find(name);
  return it == bundles_.end() ? nullptr : it->second;
}

std::string Resources::BundleRoot() const {
  return (fs::path(engine_.config().readOnlyDataPath) / "AssetBundle").string();
}

bool Resources::AddBundle(const std::shared_ptr<AssetBundle>& bundle) {
  // A name already taken is not overwritten: the earlier bundle stays and the result is false.
  return bundles_.emplace(bundle->name(), bundle).second;
}

void Resources::RemoveBundle(const AssetBundle* bundle) {
  auto it = bundles_.find(bundle->name());
  // Compares the pointer as well, so removing a bundle that was refused by AddBundle does not drop
  // the registered one of the same name.
  if (it != bundles_.end() && it->second.get() == bundle) bundles_.erase(it);
}

std::shared_ptr<Asset> Resources::LoadResource(const std::string& path, const std::type_info& wanted,
                                               const AssetBundle::Fits& fits, bool logMissing) {
  if (!asset_files::IsSafeRelative(path)) {
    Log::Error("Resources: \"" + path + "\" is no path inside the resources folder");
    return nullptr;
  }
  std::string key = path + "|" + wanted.name();
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  // A file already loaded as another type is the same object when it fits this one too
  // (the render texture a camera draws into, and a raw image showing it as a texture).
  const std::string prefix = path + "|";
  // Keys are sorted, so those of one path lie together. The "|" in the prefix keeps "ui/a" from
  // matching "ui/ab".
  for (auto it = cache_.lower_bound(prefix); it != cache_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
    if (fits(*it->second)) return cache_[key] = it->second;
  fs::path base = fs::path(engine_.config().readOnlyDataPath) / "Resources" / path;
  for (auto& [ext, loader] : extensions_) {
    std::string file = base.string() + "." + ext;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    auto asset = loader(file, wanted);
    // A file that fails to load or does not fit is passed over, and the next extension gets its
    // turn.
    if (!asset || !fits(*asset)) continue;
    asset->SetName(fs::path(path).filename().string());
    cache_[key] = asset;
    return asset;
  }
  if (logMissing) Log::Error("Resources: no resource \"" + path + "\" of the asked type");
  return nullptr;
}

std::shared_ptr<Asset> Resources::LoadForField(const std::string& path, const std::type_info& fieldType) {
  AssetBundle::Fits fits = [&fieldType](const Asset& a) {
    // An Asset field takes anything and other fields need the exact type, except that a Texture
    // field also takes derived classes.
    if (fieldType == typeid(Asset) || typeid(a) == fieldType) return true;
    return fieldType == typeid(Texture) && dynamic_cast<const Texture*>(&a) != nullptr;
  };
  return LoadResource(path, fieldType, fits, false);
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAllResources(const std::string& folder, const std::type_info& wanted,
                                                                const AssetBundle::Fits& fits) {
  std::vector<std::shared_ptr<Asset>> out;
  if (!folder.empty() && !asset_files::IsSafeRelative(folder)) return out;
  fs::path root = fs::path(engine_.config().readOnlyDataPath) / "Resources";
  fs::path start = folder.empty() ? root : root / folder;
  std::error_code ec;
  if (!fs::is_directory(start, ec)) return out;
  std::vector<std::string> paths;
  for (auto it = fs::recursive_directory_iterator(start, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string ext = it->path().extension().string();
    if (ext.size() < 2) continue;
    bool known = std::any_of(extensions_.begin(), extensions_.end(),
                             [&](const auto& e) { return e.first == ext.substr(1); });
    if (!known) continue;
    // Made relative to the Resources root, not to the folder, because LoadResource expects such
    // paths.
    fs::path relative = it->path().lexically_relative(root);
    paths.push_back(relative.replace_extension().generic_string());
  }
  // Directory order is unspecified, so sorting fixes the order of the result. It also brings equal
  // paths together for unique: two files that differ only in extension give one entry.
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  for (auto& p : paths)
    if (auto asset = LoadResource(p, wanted, fits, false)) out.push_back(asset);
  return out;
}

void Resources::DropUnused() {
  // One resource may sit under several keys (one per type it was asked as).
  std::map<const Asset*, long> cached;
  for (auto& [key, asset] : cache_) ++cached[asset.get()];
  std::set<const Asset*> unheld;
  // An asset under two keys with a use count of 2 is held by the cache alone; a count of 3 means
  // an outside holder. Deciding this before erasing matters, since each erased entry lowers the
  // count.
  for (auto& [key, asset] : cache_)
    if (asset.use_count() == cached[asset.get()]) unheld.insert(asset.get());
  for (auto it = cache_.begin(); it != cache_.end();)
    it = unheld.count(it->second.get()) ? cache_.erase(it) : std::next(it);
}

}  // namespace engine
