/*
 * Recycles scene objects by moving them under the pool's own object and back out, so the child
 * list is the whole store and no other bookkeeping exists. Taking resets rotation and scale,
 * reparents and activates; giving back reparents and deactivates. After OnDestroy sets isDirty,
 * nothing more is accepted and TakeNext makes new copies.
 */
#include "foundation/InstancePool.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Quillmere {

namespace {
engine::GameObject* ObjectOf(engine::Transform* t) { return t ? t->gameObject() : nullptr; }
}  // namespace

void InstancePool::LogMissingComponent() { engine::Log::Error("获取游戏组件失败"); }

void InstancePool::ResetInstance(engine::GameObject* instance) {
  if (!instance) return;
  instance->transform()->SetLocalRotation(0);
  instance->transform()->SetLocalScale({1, 1, 1});
  instance->SetActive(false);
}

engine::GameObject* InstancePool::MakeFrom(const engine::GameObject* model, engine::Transform* parent) {
  if (!model) {
    engine::Log::Error("InstancePool: no template to make an object from");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(model, ObjectOf(parent));
  if (!go) return nullptr;
  ResetInstance(go);
  // FindPooled compares names, so the copy must carry the model's name to be found again after it
  // is given back.
  go->SetName(model->name());
  return go;
}

engine::GameObject* InstancePool::TakeNext(const engine::GameObject* model, engine::Transform* parent) {
  engine::GameObject* go = nullptr;
  if (isDirty || gameObject()->childCount() == 0) {
    go = MakeFrom(model, parent);
  } else {
    go = gameObject()->GetChild(0);
    go->SetParent(ObjectOf(parent), false);
    ResetInstance(go);
  }
  // ResetInstance deactivates the object, so activation has to come after it.
  if (go) go->SetActive(true);
  return go;
}

engine::GameObject* InstancePool::FindPooled(const std::string& goName) const {
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    engine::GameObject* child = gameObject()->GetChild(i);
    if (child->name() == goName) return child;
  }
  return nullptr;
}

engine::GameObject* InstancePool::TakeNamed(const std::string& goName, const engine::GameObject* model,
                                            engine::Transform* parent) {
  engine::GameObject* go = FindPooled(goName);
  if (!go) go = MakeFrom(model, parent);
  if (!go) return nullptr;
  go->SetParent(ObjectOf(parent), false);
  ResetInstance(go);
  go->SetActive(true);
  return go;
}

void InstancePool::AddInstanceToPool(engine::GameObject* instance) {
  if (!instance || isDirty) return;
  instance->SetParent(gameObject(), true);
  instance->transform()->SetLocalPosition({0, 0, 0});
  instance->SetActive(false);
}

void InstancePool::AddChildInstancesToPool(engine::Transform* originalParent) {
  engine::GameObject* from = ObjectOf(originalParent);
  // Source and pool must differ: moving a child to the parent it already has would never empty the
  // list, and the loop below would not end.
  if (!from || isDirty || from == gameObject()) return;
  while (from->childCount() > 0) {
    engine::GameObject* child = from->GetChild(0);
    child->SetParent(gameObject(), true);
    child->SetActive(false);
    child->transform()->SetLocalPosition({0, 0, 0});
  }
}

void InstancePool::ClearInstancePool() {
  engine::Scene* scene = gameObject()->scene();
  while (gameObject()->childCount() > 0) {
    engine::GameObject* child = gameObject()->GetChild(0);
    if (scene) scene->Destroy(child, 0.3f);
    // Destruction is delayed, so detaching is what lowers the child count and ends the loop; it
    // also keeps a doomed object from being handed out meanwhile.
    child->SetParent(nullptr, true);
  }
}

}  // namespace Quillmere
