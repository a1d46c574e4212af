#pragma once
#include <memory>

#include "engine/assets/DeferredLoad.h"

namespace engine {

class AssetBundle;

// A pending package load (AssetBundle::LoadFromFileAsync). It completes no earlier than
// the frame after it was made; then assetBundle() is the package, or null when it could
// not be loaded.
class AssetBundleCreateRequest : public DeferredLoad<std::shared_ptr<AssetBundle>> {
 public:
  using DeferredLoad::DeferredLoad;
  std::shared_ptr<AssetBundle> assetBundle() const { return result(); }
};

}  // namespace engine
