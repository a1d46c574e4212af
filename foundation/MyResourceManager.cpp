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
    if (visiting.count(dependency) || GetLoadedAssetBundle(dependency)) continue;
    LoadDependenciesOf(dependency, visiting);
    LoadAssetBundle(dependency);
  }
}

// A package that is cached but counts as not loaded (a dependency was unloaded on its
// own) is served from the cache once its dependencies are back; an entry that holds
// nothing is read from its file again.
std::shared_ptr<engine::AssetBundle> MyResourceManager::LoadAssetBundle(const std::string& bundleName) {
  if (auto loaded = GetLoadedAssetBundle(bundleName)) return loaded;
  auto cached = bundleCacheDic.find(bundleName);
  if (cached != bundleCacheDic.end() && cached->second) return cached->second;
  auto bundle = OpenBundle(bundleName);
  bundleCacheDic[bundleName] = bundle;
  engine::Log::Info("asset:" + bundleName + "--加载进内存");
  return bundle;
}

std::shared_ptr<engine::AssetBundle> MyResourceManager::OpenBundle(const std::string& bundleName) {
  engine::Resources* resources = engine::Resources::Current();
  if (!resources) return nullptr;
  if (auto open = resources->FindBundle(bundleName)) return open;
  return engine::AssetBundle::LoadFromFile(GetBundleFilePath(bundleName));
}

std::shared_ptr<engine::AssetBundle> MyResourceManager::PrepareBundle(const std::string& bundleName) {
  if (auto loaded = GetLoadedAssetBundle(bundleName)) return loaded;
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
