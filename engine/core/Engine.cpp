/*
 * Builds the scene and the systems around it, steps them once per frame in a fixed order, and
 * backs the static time and scene shorthands. Construction makes the engine current and hooks
 * scene events to routines and layout. Each frame advances the clock first, then input, game
 * updates, destruction, layout and rendering, so later passes see what earlier ones changed. The
 * shorthands go through the current engine and fall back to neutral values when there is none.
 */
#include "engine/core/Engine.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasIndex.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  // Remembers the engine that was current, so that destroying a nested one hands control back to
  // it.
  previous_ = gCurrent;
  gCurrent = this;
  scene_ = std::make_unique<Scene>();
  routines_ = std::make_unique<RoutineRunner>(*this);
  tweens_ = std::make_unique<TweenManager>(*this);
  physics_ = std::make_unique<Physics2D>(*this);
  events_ = std::make_unique<EventSystem>(*this);
  animation_ = std::make_unique<AnimationSystem>(*this);
  audio_ = std::make_unique<AudioSystem>(*this);
  web_ = std::make_unique<WebRequestSystem>(*this);
  render_ = std::make_unique<RenderSystem>(*this);
  platform_ = std::make_unique<Platform>(*this);
  resources_ = std::make_unique<Resources>(*this);
  layout_ = std::make_unique<LayoutRebuilder>();
  canvases_ = std::make_unique<CanvasIndex>();
  // A routine is tied to its component, so it ends when that component is deactivated or
  // destroyed.
  scene_->onComponentDeactivated = [this](Component* c) { routines_->StopAll(c); };
  scene_->onComponentDestroyed = [this](Component* c) { routines_->StopAll(c); };
  scene_->onChildrenChanged = [](GameObject* parent) { LayoutRebuilder::MarkObject(parent); };
  scene_->onRegistryChanged = [](Component* c) {
    // Other kinds, such as cameras or animators, have no effect on layout, so their changes mark
    // nothing.
    if (c->RegistryKinds() & (KindBit(ComponentKind::Layout) | KindBit(ComponentKind::Graphic)))
      LayoutRebuilder::MarkObject(c->gameObject());
  };
}

Engine::~Engine() {
  // Cleared while the systems still exist, because the scene's hooks call into routines_. The
  // layout and canvas members are not reset here, so they outlive the scene.
  scene_->Clear();
  routines_->Clear();
  resources_.reset();
  platform_.reset();
  render_.reset();
  web_.reset();
  audio_.reset();
  animation_.reset();
  events_.reset();
  physics_.reset();
  tweens_.reset();
  routines_.reset();
  scene_.reset();
  // An engine destroyed while another is current leaves that one in place.
  if (gCurrent == this) gCurrent = previous_;
}

Engine* Engine::Current() { return gCurrent; }

void Engine::Frame(double realDelta) {
  if (realDelta < 0) realDelta = 0;
  Clock& c = clock_;
  c.frameCount += 1;
  c.unscaledDeltaTime = static_cast<float>(realDelta);
  // Only game time is scaled: a real step of 0.02 at time scale 0.5 gives a deltaTime of 0.01,
  // while the unscaled clocks advance by 0.02.
  c.deltaTime = static_cast<float>(realDelta * c.timeScale);
  c.realtimeSinceStartup += realDelta;
  c.unscaledTime += realDelta;
  c.time += static_cast<double>(c.deltaTime);
  scene_->SetNow(c.time);

  input_.BeginFrame();
  web_->Tick();
  audio_->Tick();
  events_->Process();
  scene_->RunStartAndUpdate();
  routines_->Tick();
  tweens_->Tick();
  animation_->Tick();
  physics_->Tick();
  // Runs after the update passes, so what they queued can go before layout and rendering walk the
  // scene.
  scene_->ProcessDestroyQueue(c.time);
  layout_->RebuildCanvases(*scene_);
  render_->Render();
  routines_->EndOfFrame();
  render_->EndOfFrame();
}

float Time::deltaTime() { return Engine::Current() ? Engine::Current()->clock().deltaTime : 0; }
float Time::unscaledDeltaTime() { return Engine::Current() ? Engine::Current()->clock().unscaledDeltaTime : 0; }
float Time::timeScale() { return Engine::Current() ? Engine::Current()->clock().timeScale : 1; }
void Time::SetTimeScale(float scale) {
  if (Engine::Current()) Engine::Current()->clock().timeScale = scale < 0 ? 0 : scale;
}
double Time::time() { return Engine::Current() ? Engine::Current()->clock().time : 0; }
double Time::unscaledTime() { return Engine::Current() ? Engine::Current()->clock().unscaledTime : 0; }
double Time::realtimeSinceStartup() {
  return Engine::Current() ? Engine::Current()->clock().realtimeSinceStartup : 0;
}
int Time::frameCount() { return Engine::Current() ? Engine::Current()->clock().frameCount : 0; }
void Time::SetTargetFrameRate(int fps) {
  if (Engine::Current() && fps > 0) Engine::Current()->clock().targetFrameRate = fps;
}

GameObject* Instantiate(const GameObject* model, GameObject* parent) {
  return Engine::Current() ? Engine::Current()->scene().Instantiate(model, parent) : nullptr;
}

void Destroy(Object* target, float delay) {
  if (Engine::Current()) Engine::Current()->scene().Destroy(target, delay);
}

GameObject* Find(const std::string& nameOrPath) {
  return Engine::Current() ? Engine::Current()->scene().Find(nameOrPath) : nullptr;
}

}  // namespace engine
