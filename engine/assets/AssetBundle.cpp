/*
 * Opens a package folder, reads its index into a list of unbuilt entries, and builds an asset
 * through the loader registered for its kind when a lookup first reaches it. Open hands the
 * package to Resources once ReadIndex has succeeded; the lookups go through Build, which keeps the
 * outcome in the entry. Decoded images are cached apart from the entries, by file name. After
 * Unload the lookups give nothing.
 */
#include "engine/assets/AssetBundle.h"

#include <filesystem>
#include <set>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetLoadContext.h"
#include "engine/assets/JsonPointer.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextureDecoder.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
const char* const kIndexFile = "package.json";

void LogPackage(const std::string& name, const std::string& message) {
  Log::Error("asset package \"" + name + "\": " + message);
}
}  // namespace

AssetBundle::AssetBundle(std::string name, std::string folder, std::string displayFolder)
    : name_(std::move(name)), folder_(std::move(folder)), displayFolder_(std::move(displayFolder)) {}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) { return Open(path); }

AssetBundleCreateRequest AssetBundle::LoadFromFileAsync(const std::string& path) {
  return AssetBundleCreateRequest([path] { return Open(path); });
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& path) {
  Resources* resources = Resources::Current();
  if (!resources) {
    Log::Error("asset package at \"" + path + "\": no engine is running");
    return nullptr;
  }
  std::error_code ec;
  fs::path folder = fs::absolute(fs::path(path), ec).lexically_normal();
  // A path written with a trailing slash ends in an empty component, so "data/ui/" has no
  // filename; its parent path is "data/ui", which gives the right package name.
  if (!folder.has_filename()) folder = folder.parent_path();
  fs::path root = fs::absolute(fs::path(resources->BundleRoot()), ec).lexically_normal();
  if (!root.has_filename()) root = root.parent_path();
  fs::path relative = folder.lexically_relative(root);
  std::string relativeText = relative.generic_string();
  bool inside = !relative.empty() && asset_files::IsSafeRelative(relativeText);
  // Below the bundle root the whole relative path is the name, such as "home/canvas"; a folder
  // elsewhere is known by its last component alone, so two such folders both ending in "canvas"
  // cannot be loaded together.
  std::string name = inside ? relativeText : folder.filename().string();
  std::string display = inside ? "AssetBundle/" + relativeText : folder.string();

  if (resources->FindBundle(name)) {
    LogPackage(name, "is loaded already; unload it before loading it again");
    return nullptr;
  }
  // The constructor is private, so make_shared cannot reach it. A shared pointer must own the
  // package because MakeRequest calls shared_from_this.
  std::shared_ptr<AssetBundle> bundle(new AssetBundle(name, folder.string(), display));
  if (!bundle->ReadIndex()) return nullptr;
  // Registering only after the index was read keeps a failed package from occupying its name.
  resources->AddBundle(bundle);
  return bundle;
}

bool AssetBundle::ReadIndex() {
  std::string file = displayFolder_ + "/" + kIndexFile;
  std::string text;
  if (!asset_files::ReadWhole(folder_ + "/" + kIndexFile, text)) {
    LogPackage(name_, "no package at \"" + displayFolder_ + "\" (missing " + kIndexFile + ")");
    return false;
  }
  std::string error;
  json index = json_text::Parse<json>(text, &error);
  if (index.is_discarded()) {
    Log::Error(json_pointer::Message(file, "", error));
    return false;
  }
  // A root that is not an object is treated like a missing list, so one message covers both.
  auto assets = index.is_object() ? index.find("assets") : index.end();
  if (assets == index.end() || !assets->is_array()) {
    Log::Error(json_pointer::Message(file, "/assets", "expected an array of assets"));
    return false;
  }
  const AssetLoaderRegistry& loaders = Resources::Current()->loaders();
  // Names need to be unique only within a kind: a texture "items" and a sprite "items" may
  // coexist, but a second sprite "items" is dropped.
  std::set<std::pair<std::string, std::string>> seen;
  for (size_t i = 0; i < assets->size(); ++i) {
    const json& e = (*assets)[i];
    std::string at = json_pointer::Child("/assets", i);
    // A bad entry costs only itself: it is logged and skipped, and the index still counts as read
    // even if no entry remains.
    auto fail = [&](const std::string& field, const std::string& message) {
      Log::Error(json_pointer::Message(file, field.empty() ? at : json_pointer::Child(at, field), message));
    };
    if (!e.is_object()) {
      fail("", "expected an asset object");
      continue;
    }
    auto name = e.find("name");
    auto kind = e.find("kind");
    if (name == e.end() || !name->is_string() || name->get<std::string>().empty()) {
      fail("name", "expected a non-empty string");
      continue;
    }
    if (kind == e.end() || !kind->is_string()) {
      fail("kind", "expected a string");
      continue;
    }
    if (!loaders.Find(kind->get<std::string>())) {
      fail("kind", "unknown asset kind \"" + kind->get<std::string>() + "\"");
      continue;
    }
    if (!seen.insert({name->get<std::string>(), kind->get<std::string>()}).second) {
      fail("name", "a second " + kind->get<std::string>() + " named \"" + name->get<std::string>() + "\"");
      continue;
    }
    Entry entry;
    entry.name = name->get<std::string>();
    entry.kind = kind->get<std::string>();
    entry.json = e;
    // The position in the JSON array, which differs from the one in entries_ once an entry was
    // skipped: if item 1 is rejected, item 2 lands in entries_[1] but its messages must still
    // point at item 2.
    entry.index = i;
    entries_.push_back(std::move(entry));
  }
  return true;
}

bool AssetBundle::Contains(const std::string& assetName) const {
  for (auto& e : entries_)
    if (e.name == assetName) return true;
  return false;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (auto& e : entries_)
    if (seen.insert(e.name).second) out.push_back(e.name);
  return out;
}

// Runs the loader at most once per entry and remembers failure as well as success, so a broken
// asset is not tried again at each lookup. The reference stays good while a loader builds other
// entries, because entries_ grows only in ReadIndex.
std::shared_ptr<Asset> AssetBundle::Build(Entry& entry) {
  switch (entry.state) {
    case Entry::State::Built: return entry.asset;
    case Entry::State::Failed: return nullptr;
    // Reached when a loader asks, directly or through other assets, for the entry it is building.
    // With A needing B and B needing A, the inner request for A gets null here, which ends the
    // recursion.
    case Entry::State::Building:
      LogPackage(name_, "asset \"" + entry.name + "\" refers to itself");
      return nullptr;
    case Entry::State::Unbuilt: break;
  }
  Resources* resources = Resources::Current();
  const AssetLoader* loader = resources ? resources->loaders().Find(entry.kind) : nullptr;
  if (!loader) {
    entry.state = Entry::State::Failed;
    return nullptr;
  }
  // Must be set before the loader runs, or a cycle would not be noticed.
  entry.state = Entry::State::Building;
  AssetLoadContext context{*this, entry.json, json_pointer::Child("/assets", entry.index)};
  std::shared_ptr<Asset> asset = (*loader)(context);
  // A recursive build may have failed this entry meanwhile; the outer result decides.
  if (asset) {
    asset->SetName(entry.name);
    entry.asset = asset;
    entry.state = Entry::State::Built;
  } else {
    entry.state = Entry::State::Failed;
  }
  return asset;
}

std::shared_ptr<Asset> AssetBundle::Find(const std::string& assetName, const Fits& fits) {
  if (!loaded_) return nullptr;
  for (auto& e : entries_) {
    if (e.name != assetName) continue;
    // An entry's type is known only once it is built, so entries sharing the name are built in
    // index order until one fits. Asking for a sprite "items" also builds a texture "items" listed
    // before it.
    auto asset = Build(e);
    if (asset && fits(*asset)) return asset;
  }
  return nullptr;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::FindAll(const Fits& fits) {
  std::vector<std::shared_ptr<Asset>> out;
  if (!loaded_) {
    LogPackage(name_, "was unloaded");
    return out;
  }
  // This builds the whole package, including assets that do not fit; those that fail are left out.
  for (auto& e : entries_)
    if (auto asset = Build(e); asset && fits(*asset)) out.push_back(asset);
  return out;
}

std::shared_ptr<Asset> AssetBundle::LoadAssetLogged(const std::string& assetName, const Fits& fits) {
  if (!loaded_) {
    LogPackage(name_, "was unloaded; cannot load \"" + assetName + "\"");
    return nullptr;
  }
  auto asset = Find(assetName, fits);
  if (!asset) LogPackage(name_, "no asset \"" + assetName + "\" of the asked type");
  return asset;
}

AssetBundleRequest AssetBundle::MakeRequest(const std::string& assetName, Fits fits, bool all) {
  // The request co-owns the package, so the object outlives the wait. If it is unloaded meanwhile,
  // the load logs that and yields an empty list.
  auto self = shared_from_this();
  return AssetBundleRequest([self, assetName, fits = std::move(fits), all] {
    if (all) return self->FindAll(fits);
    auto asset = self->LoadAssetLogged(assetName, fits);
    return asset ? std::vector<std::shared_ptr<Asset>>{asset} : std::vector<std::shared_ptr<Asset>>{};
  });
}

std::shared_ptr<Texture> AssetBundle::AtlasTexture(const AssetLoadContext& context, const char* field) {
  auto value = context.entry.find(field);
  // The cache is keyed by the file text as the entry writes it, so a hit skips both reading and
  // decoding.
  if (value != context.entry.end() && value->is_string())
    if (auto it = atlases_.find(value->get<std::string>()); it != atlases_.end()) return it->second;
  std::string path = context.FilePath(field);
  if (path.empty()) return nullptr;
  std::string bytes, error;
  if (!asset_files::ReadWhole(path, bytes)) {
    context.Error(field, "cannot read " + context.FileName(field));
    return nullptr;
  }
  auto texture = DecodeTexture(bytes, &error);
  if (!texture) {
    context.Error(field, context.FileName(field) + " is no image (" + error + ")");
    return nullptr;
  }
  std::string file = value->get<std::string>();
  texture->SetName(fs::path(file).stem().string());
  // Only a successful decode is stored; a file that failed is read again for the next asset naming
  // it. The full file text is the key, so "a/x.png" and "b/x.png" stay apart although both
  // textures are named "x".
  atlases_[file] = texture;
  return texture;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (!loaded_) return;
  // Cleared first, so lookups are refused from here on and a second Unload returns early.
  loaded_ = false;
  if (unloadAllLoadedObjects) {
    // Invalidation has to precede the resets below, which drop the pointers that lead to the
    // assets.
    for (auto& e : entries_)
      if (e.asset) e.asset->Invalidate();
    for (auto& [file, texture] : atlases_) texture->Invalidate();
  }
  for (auto& e : entries_) {
    e.asset.reset();
    e.state = Entry::State::Failed;
  }
  atlases_.clear();
  // Comes last because Resources may hold the last owner of this package, and no member may be
  // touched after that.
  if (Resources* resources = Resources::Current()) resources->RemoveBundle(this);
}

}  // namespace engine
