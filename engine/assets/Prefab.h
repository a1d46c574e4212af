#pragma once
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"

namespace engine {

// A template object tree read from a prefab file. The tree is detached from the scene
// and owned here; instances are deep copies made by the scene.
class Prefab : public Asset {
 public:
  explicit Prefab(std::unique_ptr<GameObject> root) : root_(std::move(root)) {}
  GameObject* root() const { return root_.get(); }

 private:
  std::unique_ptr<GameObject> root_;
};

// Copies the prefab's tree into the current engine's scene under parent (a root when
// null). Null when the prefab is invalid (its package was unloaded with its objects)
// or no engine runs.
GameObject* InstantiatePrefab(const Prefab& prefab, GameObject* parent = nullptr);

}  // namespace engine
