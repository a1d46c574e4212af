#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/anim/Armature.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace engine {

RenderSystem::RenderSystem(Engine& engine) : engine_(engine), renderer_(std::make_unique<HeadlessRenderer>()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
  renderer_ = renderer ? std::move(renderer) : std::make_unique<HeadlessRenderer>();
}

HeadlessRenderer* RenderSystem::headless() { return dynamic_cast<HeadlessRenderer*>(renderer_.get()); }

int RenderSystem::SortingLayerRank(const std::string& name) const {
  auto rankOf = [&](const std::string& n) {
    auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), n);
    return it == sortingLayers_.end() ? -1 : static_cast<int>(it - sortingLayers_.begin());
  };
  int rank = name.empty() ? -1 : rankOf(name);
  if (rank < 0) rank = rankOf("Default");
  return rank < 0 ? 0 : rank;
}

namespace {

// A drawable with the layer its object is on, for the cameras' culling masks.
struct Candidate {
  int objectLayer;
  DrawItem item;
};

bool MakeItem(Component* c, const RenderSystem& rs, DrawItem& item) {
  Transform* t = c->transform();
  if (!t) return false;
  item.source = Handle<Component>(c);
  if (auto* sr = dynamic_cast<SpriteRenderer*>(c)) {
    if (!IsUsable(sr->sprite)) return false;
    item.sprite = sr->sprite;
    item.corners = SpriteRenderer::WorldQuad(*t, sr->sprite.get(), sr->flipX, sr->flipY);
    item.color = sr->color;
    item.flipX = sr->flipX;
    item.flipY = sr->flipY;
    item.sortingLayer = rs.SortingLayerRank(sr->sortingLayerName);
    item.sortingOrder = sr->sortingOrder;
    return true;
  }
  if (auto* arm = dynamic_cast<Armature*>(c)) {
    const ArmatureSpriteKey* frame = arm->currentFrame();
    if (!frame || frame->sprite.empty()) return false;
    item.spriteName = frame->sprite;
    item.sprite = arm->armatureData->FindSprite(frame->sprite);
    if (item.sprite && !item.sprite->IsValid()) item.sprite = nullptr;
    Vector2 offset{arm->flipX ? -frame->offset.x : frame->offset.x, frame->offset.y};
    item.corners = SpriteRenderer::WorldQuad(*t, item.sprite.get(), arm->flipX, false, offset);
    item.flipX = arm->flipX;
    item.sortingLayer = rs.SortingLayerRank({});
    item.sortingOrder = arm->sortingOrder;
    return true;
  }
  if (auto* wt = dynamic_cast<WorldText*>(c)) {
    if (wt->text.empty()) return false;
    item.kind = DrawKind::Text;
    Vector2 p = t->position();
    item.corners = {p, p, p, p};
    item.text = wt->text;
    item.fontSize = wt->fontSize;
    item.characterSize = wt->characterSize;
    item.alignment = wt->alignment;
    item.color = wt->color;
    item.sortingLayer = rs.SortingLayerRank({});
    item.sortingOrder = wt->sortingOrder;
    return true;
  }
  return false;
}

}  // namespace

FrameDrawList RenderSystem::BuildFrame() const {
  FrameDrawList frame;
  frame.screenWidth = engine_.screenWidth();
  frame.screenHeight = engine_.screenHeight();
  std::vector<Camera*> cameras;
  std::vector<Candidate> candidates;
  const auto& all = engine_.scene().AllComponents();
  for (size_t i = 0; i < all.size(); ++i) {
    Component* c = all[i];
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* cam = dynamic_cast<Camera*>(c)) {
      cameras.push_back(cam);
      continue;
    }
    Candidate candidate{c->gameObject()->layer(), {}};
    candidate.item.creationOrder = i;
    if (MakeItem(c, *this, candidate.item)) candidates.push_back(std::move(candidate));
  }
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.item.sortingLayer != b.item.sortingLayer) return a.item.sortingLayer < b.item.sortingLayer;
    return a.item.sortingOrder < b.item.sortingOrder;
  });
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  for (Camera* cam : cameras) {
    CameraDrawList view;
    view.camera = Handle<Component>(cam);
    view.depth = cam->depth;
    view.position = cam->transform()->position();
    view.rotation = cam->transform()->rotation();
    view.orthographicSize = cam->orthographicSize;
    view.pixelWidth = cam->pixelWidth();
    view.pixelHeight = cam->pixelHeight();
    view.backgroundColor = cam->backgroundColor;
    view.clearFlags = cam->clearFlags;
    if (IsUsable(cam->targetTexture)) view.targetTexture = cam->targetTexture;
    for (const auto& candidate : candidates)
      if (cam->Sees(candidate.objectLayer)) view.items.push_back(candidate.item);
    frame.cameras.push_back(std::move(view));
  }
  return frame;
}

void RenderSystem::Render() {
  last_ = BuildFrame();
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
