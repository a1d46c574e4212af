#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Quillmere {

// A pool of inactive scene objects: its object's children, handed out first in, first
// out by template or by name and given back instead of being destroyed. Map tiles,
// events, marks, texts, effects and list cells all come from pools.
class InstancePool : public engine::Component {
  ENGINE_COMPONENT(InstancePool)

 public:
  bool isDirty = false;

  // Component T of the next pooled object, or of a new copy of the model when the pool is
  // empty, under instanceParent and active.
  template <class T>
  T* GetInstance(const engine::GameObject* instanceModel, engine::Transform* instanceParent) {
    return Component<T>(TakeNext(instanceModel, instanceParent));
  }
  // Component T of the first pooled object named goName, else of a new copy of the model.
  template <class T>
  T* GetInstanceWithName(const std::string& goName, const engine::GameObject* instanceModel,
                         engine::Transform* instanceParent) {
    return Component<T>(TakeNamed(goName, instanceModel, instanceParent));
  }
  // Component T of the first pooled object named goName, activated where it lies; null when none.
  template <class T>
  T* GetInstanceWithName(const std::string& goName) {
    engine::GameObject* go = FindPooled(goName);
    if (!go) return nullptr;
    go->SetActive(true);
    return Component<T>(go);
  }

  void AddInstanceToPool(engine::GameObject* instance);
  void AddChildInstancesToPool(engine::Transform* originalParent);
  // Destroys every pooled object 0.3 s from now; the pool is empty at once.
  void ClearInstancePool();
  static void ResetInstance(engine::GameObject* instance);

  void OnDestroy() override { isDirty = true; }

 private:
  engine::GameObject* TakeNext(const engine::GameObject* model, engine::Transform* parent);
  engine::GameObject* TakeNamed(const std::string& goName, const engine::GameObject* model, engine::Transform* parent);
  engine::GameObject* FindPooled(const std::string& goName) const;
  engine::GameObject* MakeFrom(const engine::GameObject* model, engine::Transform* parent);

  template <class T>
  static T* Component(engine::GameObject* go) {
    if (!go) return nullptr;
    T* c = go->GetComponent<T>();
    if (!c) LogMissingComponent();
    return c;
  }
  static void LogMissingComponent();
};

}  // namespace Quillmere
