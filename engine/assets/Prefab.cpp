/*
 * Copies a prefab's tree into the current engine's scene, or returns null when either is
 * unavailable.
 */
#include "engine/assets/Prefab.h"

#include "engine/core/Engine.h"

namespace engine {

GameObject* InstantiatePrefab(const Prefab& prefab, GameObject* parent) {
  if (!prefab.IsValid() || !prefab.root() || !Engine::Current()) return nullptr;
  return Engine::Current()->scene().Instantiate(prefab.root(), parent);
}

}  // namespace engine
