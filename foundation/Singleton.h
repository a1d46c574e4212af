#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/StaticReset.h"

// A lazily created single instance of a plain class. T derives from Singleton<T>, keeps
// its parameterless constructor private and befriends Singleton<T>. The instance lives
// until the test harness resets the game's statics.
template <class T>
class Singleton {
 public:
  static T* Instance() {
    if (instance_) return instance_.get();
    std::lock_guard<std::mutex> lock(objectLock_);
    if (!instance_) {
      instance_.reset(new T());
      static bool registered = (Quillmere::RegisterStaticReset([] { instance_.reset(); }), true);
      (void)registered;
    }
    return instance_.get();
  }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> instance_;
  static inline std::mutex objectLock_;
};

// A lazily created single scene component: on first use (or after its object was
// destroyed) stray components of the type are destroyed with their objects and the
// instance is made on a new object named after the type.
template <class T>
class SingletonMono {
 public:
  static T* Instance() {
    if (T* live = instance_.Get(); live && !live->gameObject()->isDestroying()) return live;
    std::lock_guard<std::mutex> lock(objectLock_);
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    engine::Scene& scene = engine->scene();
    for (T* stray : scene.template FindObjectsOfType<T>()) scene.Destroy(stray->gameObject());
    engine::GameObject* go = scene.CreateGameObject("");
    T* component = go->AddComponent<T>();
    go->SetName(component->TypeName());
    instance_ = component;
    return component;
  }

 protected:
  SingletonMono() = default;

 private:
  static inline engine::Handle<T> instance_;
  static inline std::mutex objectLock_;
};
