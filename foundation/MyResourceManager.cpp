#include "foundation/MyResourceManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/CommonData.h"

namespace Quillmere {

namespace {
const char* const kManifestAssetName = "AssetBundleManifest";
}

void MyResourceManager::Initilize() {
  mIsManifestReady = false;
  InitilizeManifest();
}

void MyResourceManager::InitilizeManifest() {
  engine::Log::Info("initialize manifest!!!");
  auto bundle = OpenBundle(CommonData::assetBundleRootName);
  if (!bundle) return;
  mMainManifest = bundle->LoadAsset<engine::AssetBundleManifest>(kManifestAssetName);
  mIsManifestReady = mMainManifest != nullptr;
}

std::string MyResourceManager::GetBundleFilePath(const std::string& bundleName) {
  engine::Resources* resources = engine::Resources::Current();
  std::string root = resources ? resources->BundleRoot() : CommonData::assetBundleRootName;
  return root + "/" + bundleName;
}

std::vector<std::string> MyResourceManager::GetAndRecordDependecies(const std::string& bundleName) {
  std::vector<std::string> dependencies;
  if (mMainManifest) dependencies = mMainManifest->GetDirectDependencies(bundleName);
  dependencyDic[bundleName] = dependencies;
  return dependencies;
}

std::shared_ptr<engine::AssetBundle> MyResourceManager::GetLoadedAssetBundle(const std::string& bundleName) {
  std::set<std::string> visiting;
  return LoadedWithDependencies(bundleName, visiting);
}

// A package met again while its own dependencies are being checked is a cycle of the
// manifest; it counts as loaded so that the check ends.
std::shared_ptr<engine::AssetBundle> MyResourceManager::LoadedWithDependencies(const std::string& bundleName,
                                                                               std::set<std::string>& visiting) {
  auto cached = bundleCacheDic.find(bundleName);
  if (cached == bundleCacheDic.end() || !cached->second) return nullptr;
  std::shared_ptr<engine::AssetBundle> bundle = cached->second;
  if (!visiting.insert(bundleName).second) return bundle;
  auto recorded = dependencyDic.find(bundleName);
  std::vector<std::string> dependencies =
      recorded != dependencyDic.end() ? recorded->second : GetAndRecordDependecies(bundleName);
  for (const std::string& dependency : dependencies)
    if (!visiting.count(dependency) && !LoadedWithDependencies(dependency, visiting)) return nullptr;
  return bundle;
}

void MyResourceManager::LoadAllDependencies(const std::string& bundleName) {
  std::set<std::string> visiting;
  LoadDependenciesOf(bundleName, visiting);
}

void MyResourceManager::LoadDependenciesOf(const std::string& bundleName, std::set<std::string>& visiting) {
  if (!visiting.insert(bundleName).second) return;
  auto recorded = dependencyDic.find(bundleName);
  std::vector<std::string> dependencies =
      recorded != dependencyDic.end() ? recorded->second : GetAndRecordDependecies(bundleName);
  for (const std::string& dependency : dependencies) {
    if (visiting.count(dependency) || (GetLoadedAssetBundle(dependency) && !IsStale(dependency))) continue;
    LoadDependenciesOf(dependency, visiting);
    LoadAssetBundle(dependency);
  }
}

// A package that is cached but counts as not loaded (a dependency was unloaded on its
// own) is served from the cache while that dependency is away; an entry that holds
// nothing is read from its file again, and so is a stale one (IsStale).
std::shared_ptr<engine::AssetBundle> MyResourceManager::LoadAssetBundle(const std::string& bundleName) {
  auto cached = bundleCacheDic.find(bundleName);
  if (cached != bundleCacheDic.end() && cached->second) {
    if (!IsStale(bundleName)) return cached->second;
    cached->second->Unload(false);  // what its users hold stays theirs
  }
  auto bundle = OpenBundle(bundleName);
  bundleCacheDic[bundleName] = bundle;
  auto& readWith = mReadWith[bundleName];
  readWith.clear();
  for (const std::string& dependency : DependenciesOf(bundleName)) {
    auto loaded = bundleCacheDic.find(dependency);
    readWith[dependency] = loaded != bundleCacheDic.end() ? loaded->second : nullptr;
  }
  engine::Log::Info("asset:" + bundleName + "--加载进内存");
  return bundle;
}

const std::vector<std::string>& MyResourceManager::DependenciesOf(const std::string& bundleName) {
  auto recorded = dependencyDic.find(bundleName);
  if (recorded == dependencyDic.end()) {
    GetAndRecordDependecies(bundleName);
    recorded = dependencyDic.find(bundleName);
  }
  return recorded->second;
}

// What was read from a package may point into its dependencies (a prefab's sprites, for
// one). Once a dependency has been unloaded and read again, those point at unloaded assets,
// which draw nothing: the package is stale and is read again from its file, after its
// dependencies. A dependency that is away does not make it stale; its return does.
bool MyResourceManager::IsStale(const std::string& bundleName) {
  std::set<std::string> visiting;
  return ReadWithOtherDependencies(bundleName, visiting);
}

bool MyResourceManager::ReadWithOtherDependencies(const std::string& bundleName, std::set<std::string>& visiting) {
  if (!visiting.insert(bundleName).second) return false;
  auto read = mReadWith.find(bundleName);
  if (read == mReadWith.end()) return false;
  for (const auto& [dependency, readWith] : read->second) {
    auto now = bundleCacheDic.find(dependency);
    if (now == bundleCacheDic.end() || !now->second) continue;
    if (now->second != readWith.lock() || ReadWithOtherDependencies(dependency, visiting)) return true;
  }
  return false;
}

std::shared_ptr<engine::AssetBundle> MyResourceManager::OpenBundle(const std::string& bundleName) {
  engine::Resources* resources = engine::Resources::Current();
  if (!resources) return nullptr;
  if (auto open = resources->FindBundle(bundleName)) return open;
  return engine::AssetBundle::LoadFromFile(GetBundleFilePath(bundleName));
}

std::shared_ptr<engine::AssetBundle> MyResourceManager::PrepareBundle(const std::string& bundleName) {
  if (auto loaded = GetLoadedAssetBundle(bundleName); loaded && !IsStale(bundleName)) return loaded;
  LoadAllDependencies(bundleName);
  return LoadAssetBundle(bundleName);
}

engine::AssetBundleRequest MyResourceManager::EmptyRequest() {
  return engine::AssetBundleRequest([] { return std::vector<std::shared_ptr<engine::Asset>>{}; });
}

void MyResourceManager::UnloadAssetBundle(const std::string& bundleName, bool unloadAllLoadedObjects) {
  auto cached = bundleCacheDic.find(bundleName);
  if (cached == bundleCacheDic.end()) return;
  engine::Log::Info("卸载assetbundle" + bundleName + "---完全卸载：" + (unloadAllLoadedObjects ? "True" : "False"));
  if (cached->second) cached->second->Unload(unloadAllLoadedObjects);
  bundleCacheDic.erase(cached);
}

std::shared_ptr<engine::WebRequest> MyResourceManager::LoadAssetsUsingWWW(const std::string& filePath) {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return nullptr;
  return engine::WebRequest::Get(engine->config().readOnlyDataPath + filePath);
}

}  // namespace Quillmere
