#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// The one scene: owns the root objects, drives component lifecycles, finds objects,
// copies subtrees and destroys objects at the end of the frame.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Makes an active object in the scene, under parent when given.
  GameObject* CreateGameObject(const std::string& name, GameObject* parent = nullptr);
  // Makes an object outside the scene, such as a prefab template; it never runs a lifecycle.
  static std::unique_ptr<GameObject> CreateDetached(const std::string& name);
  // Makes a detached object as the last child of a detached parent (building a template
  // tree); null when parent is null or in a scene.
  static GameObject* CreateDetached(const std::string& name, GameObject* parent);
  // Deep-copies model as the last child of a detached parent, references inside the copy
  // pointing into it (a prefab nested in the one being read); null when model is null or
  // parent is null or in a scene.
  static GameObject* CopyDetached(const GameObject* model, GameObject* parent);
  // Places a detached object into the scene, under parent when given, and activates it.
  GameObject* Adopt(std::unique_ptr<GameObject> object, GameObject* parent = nullptr);

  // Deep-copies model (a prefab template or a live object) under parent, keeping names and
  // local placement; references inside the copied subtree point into the copy.
  GameObject* Instantiate(const GameObject* model, GameObject* parent = nullptr);
  template <class T>
  T* Instantiate(const T* model, GameObject* parent = nullptr);

  // Destroys a game object or a component at the end of the frame, or once delay seconds of
  // game time have passed. Null or already destroyed targets are ignored.
  void Destroy(Object* target, float delay = 0);

  // An active object by name (depth first, roots in creation order), or by path "A/B/C" from a root.
  GameObject* Find(const std::string& nameOrPath) const;
  // Like Find plus GetComponent, but logs an error naming what was missing.
  template <class T>
  T* Get(const std::string& nameOrPath) const;
  template <class T>
  T* FindObjectOfType() const;
  // Every active and enabled component of a type.
  template <class T>
  std::vector<T*> FindObjectsOfType() const;

  const ChildList& roots() const { return roots_; }
  // The active and enabled components of a kind, in no set order (see serial()). Kept
  // current as components are enabled, disabled and destroyed; a pass that calls game
  // code walks a snapshot of it.
  const std::vector<Component*>& Registered(ComponentKind kind) const {
    return registries_[static_cast<size_t>(kind)];
  }
  // Rises whenever what the canvases draw, or its order, may have changed: a canvas,
  // graphic or mask switched on or off, an object moved in the hierarchy or given Destroy.
  uint64_t uiVersion() const { return uiVersion_; }
  void MarkUiChanged() { ++uiVersion_; }
  // Rises whenever a camera is switched on or off or an object's tag changes.
  uint64_t cameraVersion() const { return cameraVersion_; }
  void MarkCamerasChanged() { ++cameraVersion_; }
  // Where Camera::main() keeps what it found, with the camera version it found it at.
  struct CachedCamera {
    Handle<Component> camera;
    uint64_t version = 0;
  };
  CachedCamera& mainCamera() { return mainCamera_; }
  // Every live component in registration order; entries may be null while a frame runs.
  const std::vector<Component*>& AllComponents() const { return components_; }

  // Frame phases, called by the engine.
  void RunStartAndUpdate();
  void ProcessDestroyQueue(double gameTime);
  // The game time that delayed destruction counts from.
  void SetNow(double gameTime) { now_ = gameTime; }
  // Destroys every object at once (teardown).
  void Clear();

  // Hooks the engine systems use to learn about components that go inactive or away.
  std::function<void(Component*)> onComponentDeactivated;
  std::function<void(Component*)> onComponentDestroyed;
  // Called when parent gained, lost, reordered or switched a child, or one was given Destroy.
  std::function<void(GameObject*)> onChildrenChanged;
  // Called when a component joined or left its registries.
  std::function<void(Component*)> onRegistryChanged;
  void ChildrenChanged(GameObject* parent) {
    if (parent && onChildrenChanged) onChildrenChanged(parent);
  }

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component* c);
  void Unregister(Component* c);
  void Activate(GameObject* go);
  void Deactivate(GameObject* go);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void DestroyNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void EndComponent(Component* c);
  void JoinRegistries(Component* c);
  void LeaveRegistries(Component* c);
  void CallDestroyCallbacks(GameObject* go);
  void Compact();
  GameObject* FindByName(const GameObject* go, const std::string& name) const;
  static GameObject* CopyTree(const GameObject* model, std::vector<std::pair<const Object*, Object*>>& map);
  static void RemapCopies(const std::vector<std::pair<const Object*, Object*>>& pairs);

  struct PendingDestroy {
    HandleBase target;
    double requestTime;
    float delay;
  };
  ChildList roots_;
  std::vector<Component*> components_;
  std::array<std::vector<Component*>, static_cast<size_t>(ComponentKind::Count)> registries_;
  uint64_t nextSerial_ = 1;
  uint64_t uiVersion_ = 1;
  uint64_t cameraVersion_ = 1;
  CachedCamera mainCamera_;
  std::vector<PendingDestroy> pending_;
  double now_ = 0;
  bool needsCompact_ = false;
};

template <class T>
T* Scene::Instantiate(const T* model, GameObject* parent) {
  if (!model || !model->gameObject()) return nullptr;
  const GameObject* source = model->gameObject();
  GameObject* copy = Instantiate(source, parent);
  if (!copy) return nullptr;
  // The copied component sits at the same index on the copy.
  const auto& comps = source->components();
  for (size_t i = 0; i < comps.size(); ++i)
    if (comps[i].get() == model) return static_cast<T*>(copy->components()[i].get());
  return nullptr;
}

template <class T>
T* Scene::Get(const std::string& nameOrPath) const {
  GameObject* go = Find(nameOrPath);
  if (!go) {
    Log::Error("scene: no active object \"" + nameOrPath + "\"");
    return nullptr;
  }
  T* c = go->GetComponent<T>();
  if (!c) Log::Error("scene: object \"" + nameOrPath + "\" has no component of the asked type");
  return c;
}

template <class T>
T* Scene::FindObjectOfType() const {
  for (auto* c : components_)
    if (c && c->isActiveAndEnabled())
      if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
  std::vector<T*> out;
  for (auto* c : components_)
    if (c && c->isActiveAndEnabled())
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

}  // namespace engine
