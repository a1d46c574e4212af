#pragma once
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"

namespace engine {

class RoutineRunner;
class TweenManager;
class Physics2D;
class EventSystem;
class AnimationSystem;
class AudioSystem;
class WebRequestSystem;
class RenderSystem;
class Platform;
class Resources;
class LayoutRebuilder;
class CanvasIndex;

// How an engine starts: the fixed logical screen and the two data folders.
struct EngineConfig {
  int screenWidth = 1080;
  int screenHeight = 1920;
  // The shipped, read-only data folder (packages, built-in resources, the data set).
  std::string readOnlyDataPath;
  // The application's writable folder (saves live under it).
  std::string writablePath;
};

// One running engine: the scene, the clocks, input and every system, stepped one frame
// at a time. Exactly one engine is current at a time; game code reaches it through
// the static accessors of each module.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The current engine, or null when none exists.
  static Engine* Current();

  // Runs one frame on a real-time step of realDelta seconds; game time advances by
  // realDelta times the time scale.
  void Frame(double realDelta);

  const EngineConfig& config() const { return config_; }
  int screenWidth() const { return config_.screenWidth; }
  int screenHeight() const { return config_.screenHeight; }

  Scene& scene() { return *scene_; }
  Clock& clock() { return clock_; }
  Input& input() { return input_; }
  RoutineRunner& routines() { return *routines_; }
  TweenManager& tweens() { return *tweens_; }
  Physics2D& physics() { return *physics_; }
  EventSystem& events() { return *events_; }
  AnimationSystem& animation() { return *animation_; }
  AudioSystem& audio() { return *audio_; }
  WebRequestSystem& web() { return *web_; }
  RenderSystem& render() { return *render_; }
  Platform& platform() { return *platform_; }
  Resources& resources() { return *resources_; }
  CanvasIndex& canvases() { return *canvases_; }
  LayoutRebuilder& layout() { return *layout_; }

 private:
  EngineConfig config_;
  Clock clock_;
  Input input_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<RoutineRunner> routines_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Physics2D> physics_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<AnimationSystem> animation_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<WebRequestSystem> web_;
  std::unique_ptr<RenderSystem> render_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<LayoutRebuilder> layout_;
  std::unique_ptr<CanvasIndex> canvases_;
  Engine* previous_ = nullptr;
};

// Shorthands for the current engine's scene, in the style game code expects.
GameObject* Instantiate(const GameObject* model, GameObject* parent = nullptr);
void Destroy(Object* target, float delay = 0);
GameObject* Find(const std::string& nameOrPath);

}  // namespace engine
