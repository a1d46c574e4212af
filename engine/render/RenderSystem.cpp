/*
 * Gathers the scene's renderables and cameras into last_ and passes it to the backend. Render
 * builds and draws the frame; ReadScreen and EndOfFrame read back what the backend holds.
 * BuildFrame keeps the object layers in layers_ at the same index as frame.items, and in order_ a
 * permutation of those indices that carries over to the next frame.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/Renderable.h"

namespace engine {

RenderSystem::RenderSystem(Engine& engine) : engine_(engine), renderer_(std::make_unique<HeadlessRenderer>()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
  // The fallback keeps renderer_ non-null, which Render, ReadScreen and renderer() rely on when
  // they dereference it.
  renderer_ = renderer ? std::move(renderer) : std::make_unique<HeadlessRenderer>();
}

HeadlessRenderer* RenderSystem::headless() { return dynamic_cast<HeadlessRenderer*>(renderer_.get()); }

int RenderSystem::SortingLayerRank(const std::string& name) const {
  auto rankOf = [&](const std::string& n) {
    auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), n);
    return it == sortingLayers_.end() ? -1 : static_cast<int>(it - sortingLayers_.begin());
  };
  int rank = name.empty() ? -1 : rankOf(name);
  // With layers Back, Default, Front, the name "Front" ranks 2 and an empty or unknown name ranks
  // 1; if "Default" is not listed either, such names rank 0.
  if (rank < 0) rank = rankOf("Default");
  return rank < 0 ? 0 : rank;
}

void RenderSystem::BuildFrame(FrameDrawList& frame) {
  frame.screenWidth = engine_.screenWidth();
  frame.screenHeight = engine_.screenHeight();
  frame.items.clear();
  frame.cameras.clear();
  layers_.clear();
  Scene& scene = engine_.scene();
  for (Component* c : scene.Registered(ComponentKind::Renderable)) {
    DrawItem& item = frame.items.emplace_back();
    if (!static_cast<Renderable*>(c)->BuildDrawItem(*this, item)) {
      // Items are built in place, so a refused one is taken off again before layers_ grows;
      // otherwise the two lists would lose their shared index.
      frame.items.pop_back();
      continue;
    }
    item.source = Handle<Component>(c);
    item.z = c->transform()->position().z;
    item.creationOrder = c->serial();
    layers_.push_back(c->gameObject()->layer());
  }
  auto backToFront = [&](uint32_t a, uint32_t b) {
    const DrawItem& x = frame.items[a];
    const DrawItem& y = frame.items[b];
    if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
    // Larger z goes first: an item at z 5 is drawn before one at z 1, which then covers it.
    if (x.z != y.z) return x.z > y.z;
    return x.creationOrder < y.creationOrder;
  };
  // Last frame's order usually still holds; it is checked in one pass before sorting.
  if (order_.size() != frame.items.size()) {
    // Only a changed count resets the order. With an equal count the old list still holds each
    // index from 0 to n - 1 once, so it stays valid even if the items differ.
    order_.resize(frame.items.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  }
  if (!std::is_sorted(order_.begin(), order_.end(), backToFront)) std::sort(order_.begin(), order_.end(), backToFront);

  std::vector<Camera*> cameras;
  for (Component* c : scene.Registered(ComponentKind::Camera)) cameras.push_back(static_cast<Camera*>(c));
  std::sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->serial() < b->serial();
  });
  for (Camera* cam : cameras) {
    CameraDrawList& view = frame.cameras.emplace_back();
    view.camera = Handle<Component>(cam);
    view.depth = cam->depth;
    view.position = cam->transform()->position();
    view.rotation = cam->transform()->rotation();
    view.orthographicSize = cam->orthographicSize;
    view.pixelWidth = cam->pixelWidth();
    view.pixelHeight = cam->pixelHeight();
    view.backgroundColor = cam->backgroundColor;
    view.clearFlags = cam->clearFlags;
    // An unusable target leaves the view's texture null, which means the screen.
    if (IsUsable(cam->targetTexture)) view.targetTexture = cam->targetTexture;
    // Filtering the sorted list keeps its order, so no camera needs a sort of its own.
    for (uint32_t i : order_)
      if (cam->Sees(layers_[i])) view.items.push_back(i);
  }
}

void RenderSystem::Render() {
  BuildFrame(last_);
  renderer_->DrawFrame(last_);
}

std::shared_ptr<CapturedImage> RenderSystem::ReadScreen() {
  auto image = std::make_shared<CapturedImage>();
  if (!renderer_->ReadPixels(engine_.screenWidth(), engine_.screenHeight(), *image)) return nullptr;
  return image;
}

void RenderSystem::RequestScreenshot(std::string path, int quality) {
  pendingShots_.push_back({std::move(path), quality});
}

void RenderSystem::EndOfFrame() {
  if (pendingShots_.empty()) return;
  std::vector<Screenshot> shots;
  // The queue is emptied before anything is written, so a request is tried once and not repeated
  // if its save fails. One read-back serves the whole batch.
  shots.swap(pendingShots_);
  std::shared_ptr<CapturedImage> image = ReadScreen();
  for (const auto& shot : shots) {
    if (image)
      image->SaveJpeg(shot.path, shot.quality);
    else
      Log::Error("capture: could not read the screen for " + shot.path);
  }
}

}  // namespace engine
