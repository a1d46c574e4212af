#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DeferredLoad.h"

namespace engine {

// A pending load of assets from a package (LoadAssetAsync, LoadAllAssetsAsync). It
// completes no earlier than the frame after it was made; routines wait for it with
// `co_await request;`.
class AssetBundleRequest : public DeferredLoad<std::vector<std::shared_ptr<Asset>>> {
 public:
  using DeferredLoad::DeferredLoad;

  // The first asset read (null until done or when none was found).
  std::shared_ptr<Asset> asset() const {
    auto all = result();
    return all.empty() ? nullptr : all.front();
  }
  // Every asset read, in package order.
  std::vector<std::shared_ptr<Asset>> allAssets() const { return result(); }
  template <class T>
  std::shared_ptr<T> Get() const { return std::dynamic_pointer_cast<T>(asset()); }
};

}  // namespace engine
