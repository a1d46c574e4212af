#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/core/Component.h"
#include "engine/net/WebRequest.h"
#include "foundation/Singleton.h"

namespace Quillmere {

// The one loader of asset packages: reads the manifest once, loads a package only after
// the packages it depends on, keeps each loaded package by name until it is unloaded and
// hands out its assets at once or through a request. A single scene component made on
// first use; screens, the data catalogue and every screen teardown go through it.
class MyResourceManager : public engine::Component, public SingletonMono<MyResourceManager> {
  ENGINE_COMPONENT(MyResourceManager)

 public:
  // Loaded packages by name; an entry may hold null when its load produced nothing.
  std::map<std::string, std::shared_ptr<engine::AssetBundle>> bundleCacheDic;
  // Direct dependencies by package name, read from the manifest once per name.
  std::map<std::string, std::vector<std::string>> dependencyDic;

  const std::shared_ptr<engine::AssetBundleManifest>& mainManifest() const { return mMainManifest; }
  bool isManifestReady() const { return mIsManifestReady; }

  void Awake() override { Initilize(); }

  void Initilize();
  void InitilizeManifest();
  static std::string GetBundleFilePath(const std::string& bundleName);
  // The cached package when it and every package it needs are loaded, else null.
  std::shared_ptr<engine::AssetBundle> GetLoadedAssetBundle(const std::string& bundleName);
  std::vector<std::string> GetAndRecordDependecies(const std::string& bundleName);
  void LoadAllDependencies(const std::string& bundleName);
  std::shared_ptr<engine::AssetBundle> LoadAssetBundle(const std::string& bundleName);

  // Every asset of type T in the package, in package order.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAssets(const std::string& bundleName) {
    std::vector<std::shared_ptr<T>> out;
    if (auto bundle = PrepareBundle(bundleName)) out = bundle->LoadAllAssets<T>();
    return out;
  }
  // One element: the asset of that name and type, or null when the package has none.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAssets(const std::string& bundleName, const std::string& assetName) {
    auto bundle = PrepareBundle(bundleName);
    return {bundle ? bundle->LoadAsset<T>(assetName) : nullptr};
  }
  // The same assets through a request that completes on a later frame; the packages
  // themselves are loaded at once.
  template <class T>
  engine::AssetBundleRequest LoadAssetAsync(const std::string& bundleName) {
    auto bundle = PrepareBundle(bundleName);
    return bundle ? bundle->LoadAllAssetsAsync<T>() : EmptyRequest();
  }
  template <class T>
  engine::AssetBundleRequest LoadAssetAsync(const std::string& bundleName, const std::string& assetName) {
    auto bundle = PrepareBundle(bundleName);
    return bundle ? bundle->LoadAssetAsync<T>(assetName) : EmptyRequest();
  }

  void UnloadAssetBundle(const std::string& bundleName, bool unloadAllLoadedObjects);
  // A started request for a file of the shipped folder; filePath begins with "/".
  static std::shared_ptr<engine::WebRequest> LoadAssetsUsingWWW(const std::string& filePath);

 private:
  std::shared_ptr<engine::AssetBundle> PrepareBundle(const std::string& bundleName);
  std::shared_ptr<engine::AssetBundle> LoadedWithDependencies(const std::string& bundleName,
                                                              std::set<std::string>& visiting);
  void LoadDependenciesOf(const std::string& bundleName, std::set<std::string>& visiting);
  const std::vector<std::string>& DependenciesOf(const std::string& bundleName);
  bool ReadWithOtherDependencies(const std::string& bundleName, std::set<std::string>& visiting);
  bool IsStale(const std::string& bundleName);
  static std::shared_ptr<engine::AssetBundle> OpenBundle(const std::string& bundleName);
  static engine::AssetBundleRequest EmptyRequest();

  std::shared_ptr<engine::AssetBundleManifest> mMainManifest;
  // The dependency packages each cached package was read with.
  std::map<std::string, std::map<std::string, std::weak_ptr<engine::AssetBundle>>> mReadWith;
  bool mIsManifestReady = false;
};

}  // namespace Quillmere
