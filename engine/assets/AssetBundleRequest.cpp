/*
 * Runs a load on the first poll in a later frame: isDone does the work itself and keeps the assets
 * in the state, and both getters go through it.
 */
#include "engine/assets/AssetBundleRequest.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace engine {

AssetBundleRequest::AssetBundleRequest(std::function<std::vector<std::shared_ptr<Asset>>()> load)
    : state_(std::make_shared<State>()) {
  state_->load = std::move(load);
  state_->madeInFrame = Time::frameCount();
}

bool AssetBundleRequest::isDone() const {
  if (!state_) return true;
  if (state_->done) return true;
  // Without an engine there is no frame to wait for, so the load runs at once.
  if (Engine::Current() && Time::frameCount() <= state_->madeInFrame) return false;
  state_->done = true;
  if (state_->load) state_->assets = state_->load();
  // Releases what the function captured.
  state_->load = nullptr;
  return true;
}

std::shared_ptr<Asset> AssetBundleRequest::asset() const {
  if (!isDone() || state_ == nullptr || state_->assets.empty()) return nullptr;
  return state_->assets.front();
}

std::vector<std::shared_ptr<Asset>> AssetBundleRequest::allAssets() const {
  if (!isDone() || !state_) return {};
  return state_->assets;
}

}  // namespace engine
