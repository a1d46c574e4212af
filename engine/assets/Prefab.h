#pragma once
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"

namespace engine {

// A template object tree read from a prefab file. The tree is detached from the scene
// and owned here; instances are deep copies made by the scene
// (Instantiate(prefab->root(), parent)). Once the prefab is invalid its root is null,
// so no new copies are made; copies already in the scene are unaffected.
class Prefab : public Asset {
 public:
  explicit Prefab(std::unique_ptr<GameObject> root) : root_(std::move(root)) {}
  GameObject* root() const { return IsValid() ? root_.get() : nullptr; }

 private:
  std::unique_ptr<GameObject> root_;
};

}  // namespace engine
