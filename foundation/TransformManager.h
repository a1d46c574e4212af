#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace Quillmere {

// The scene lookups the whole game uses to reach objects by name or slash path.
class TransformManager {
 public:
  // The active object by name or path; null when none (inactive objects are not found).
  static engine::Transform* FindTransform(const std::string& transformName);
  // The object at a slash path, creating the missing levels.
  static engine::Transform* FindOrCreateTransform(const std::string& transformName);
  static engine::Transform* NewTransform(const std::string& transformName, engine::Transform* parentTrans = nullptr);
  static void DestroyTransfromWithName(const std::string& transformName);

  template <class T>
  static T* FindInParents(engine::GameObject* go) {
    return go ? go->GetComponentInParent<T>() : nullptr;
  }
};

}  // namespace Quillmere
