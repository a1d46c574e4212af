/*
 * Finds, creates and destroys scene objects by name or slash path. FindOrCreateTransform builds on
 * the other two lookups, taking each level from FindTransform if it exists and from NewTransform
 * if not.
 */
#include "foundation/TransformManager.h"

#include "engine/core/Engine.h"

namespace Quillmere {

engine::Transform* TransformManager::FindTransform(const std::string& transformName) {
  engine::GameObject* go = engine::Find(transformName);
  return go ? go->transform() : nullptr;
}

engine::Transform* TransformManager::FindOrCreateTransform(const std::string& transformName) {
  engine::Transform* previous = nullptr;
  std::string path;
  size_t start = 0;
  // Each pass handles one level and looks it up by the path so far: "A/B" looks for "A", then for
  // "A/B", and a missing "B" is created under "A".
  while (start <= transformName.size()) {
    size_t slash = transformName.find('/', start);
    std::string level = transformName.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    path += (path.empty() ? "" : "/") + level;
    engine::Transform* found = FindTransform(path);
    // An object found under a different parent is moved below the previous level, so the returned
    // object hangs on the chain just walked.
    if (!found) found = NewTransform(level, previous);
    else if (previous && found->parent() != previous) found->SetParent(previous);
    previous = found;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return previous;
}

engine::Transform* TransformManager::NewTransform(const std::string& transformName, engine::Transform* parentTrans) {
  engine::Engine* e = engine::Engine::Current();
  // Without a current engine there is no scene to create in, and the caller gets null.
  if (!e) return nullptr;
  engine::GameObject* go = e->scene().CreateGameObject(transformName, parentTrans ? parentTrans->gameObject() : nullptr);
  return go->transform();
}

void TransformManager::DestroyTransfromWithName(const std::string& transformName) {
  engine::Transform* t = FindTransform(transformName);
  if (t) engine::Destroy(t->gameObject());
}

}  // namespace Quillmere
