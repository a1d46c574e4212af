#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// The list of every package and its direct dependencies, in the order the manifest
// package gives them. Held by the package "AssetBundle" as the asset "AssetBundleManifest".
class AssetBundleManifest : public Asset {
 public:
  struct Entry {
    std::string name;
    std::vector<std::string> dependencies;
  };
  explicit AssetBundleManifest(std::vector<Entry> entries) : entries_(std::move(entries)) {}

  std::vector<std::string> GetAllAssetBundles() const;
  // The dependencies the manifest lists for the package; empty for an unknown name.
  std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
  // Every package the package needs, directly or not, each once, dependencies before
  // the packages that need them; cycles are cut.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
