#include "tools/art/DataPackages.h"

#include <filesystem>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Resources.h"
#include "foundation/CommonData.h"

namespace art {

namespace {

namespace fs = std::filesystem;
using Quillmere::CommonData;

std::string PackageFolder(const std::string& dataDir, const std::string& package) {
  return dataDir + "/" + CommonData::assetBundleRootName + "/" + package;
}

// The package of that folder when the engine holds it already (a package of the same
// name from another data folder does not count).
std::shared_ptr<engine::AssetBundle> Loaded(const std::string& dataDir, const std::string& package) {
  engine::Resources* resources = engine::Resources::Current();
  auto loaded = resources ? resources->FindBundle(package) : nullptr;
  std::error_code ec;
  const fs::path folder = fs::absolute(PackageFolder(dataDir, package), ec).lexically_normal();
  return loaded && fs::path(loaded->folder()).lexically_normal() == folder ? loaded : nullptr;
}

std::shared_ptr<engine::AssetBundle> LoadedOrOpened(const std::string& dataDir, const std::string& package) {
  if (auto loaded = Loaded(dataDir, package)) return loaded;
  return engine::AssetBundle::LoadFromFile(PackageFolder(dataDir, package));
}

}  // namespace

std::shared_ptr<engine::AssetBundle> OpenDataPackage(const std::string& dataDir, const std::string& package) {
  if (auto loaded = Loaded(dataDir, package)) return loaded;
  // The manifest package is named after the package root; a folder of art alone has none.
  std::error_code ec;
  if (fs::exists(PackageFolder(dataDir, CommonData::assetBundleRootName) + "/package.json", ec)) {
    auto manifestBundle = LoadedOrOpened(dataDir, CommonData::assetBundleRootName);
    auto manifest = manifestBundle ? manifestBundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest") : nullptr;
    if (manifest)
      for (const std::string& dependency : manifest->GetAllDependencies(package)) LoadedOrOpened(dataDir, dependency);
  }
  return LoadedOrOpened(dataDir, package);
}

}  // namespace art
