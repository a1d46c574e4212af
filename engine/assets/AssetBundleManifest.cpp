/*
 * Answers dependency queries by scanning the manifest's entries; the full list comes from a
 * depth-first walk over the direct ones.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <algorithm>
#include <functional>
#include <set>

namespace engine {

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> out;
  for (auto& e : entries_) out.push_back(e.name);
  return out;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
  for (auto& e : entries_)
    if (e.name == bundle) return e.dependencies;
  return {};
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
  std::vector<std::string> out;
  // Starting with the bundle itself keeps it out of its own list when a cycle leads back.
  std::set<std::string> seen{bundle};
  std::function<void(const std::string&)> visit = [&](const std::string& name) {
    for (auto& dep : GetDirectDependencies(name)) {
      if (!seen.insert(dep).second) continue;
      visit(dep);
      // Added after its own dependencies: a needing b, and b needing c, gives c, b.
      out.push_back(dep);
    }
  };
  visit(bundle);
  return out;
}

}  // namespace engine
