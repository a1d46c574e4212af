/*
 * Takes object trees through their whole life, from creation to freeing. An object is built or
 * copied outside the scene, then Adopt links it in, registers its components and activates it,
 * which leads to Awake and OnEnable; RunStartAndUpdate adds Start and Update. Destroy only queues
 * a target, and ProcessDestroyQueue later switches it off, calls its destroy callbacks and frees
 * it. Callbacks may change the tree, so the walks that switch objects on, off or away use
 * snapshots of handles and check again as they go. The component list keeps registration order,
 * with null gaps until Compact, while the registries hold enabled components by kind.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "engine/core/Snapshot.h"

namespace engine {

Scene::Scene() = default;
// Clearing in the destructor body lets the destroy callbacks run while the lists and hooks still
// exist, as members are destroyed only after it.
Scene::~Scene() { Clear(); }

GameObject* Scene::CreateGameObject(const std::string& name, GameObject* parent) {
  return Adopt(CreateDetached(name), parent);
}

std::unique_ptr<GameObject> Scene::CreateDetached(const std::string& name) {
  return std::make_unique<GameObject>(name);
}

GameObject* Scene::CreateDetached(const std::string& name, GameObject* parent) {
  if (!parent || parent->scene_) return nullptr;
  parent->children_.push_back(std::make_unique<GameObject>(name));
  GameObject* child = parent->children_.back().get();
  child->parent_ = parent;
  return child;
}

namespace {
void SetSceneRecursive(GameObject* go, Scene* scene, const std::function<void(GameObject*)>& each) {
  each(go);
  for (int i = 0; i < go->childCount(); ++i) SetSceneRecursive(go->GetChild(i), scene, each);
}
}  // namespace

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  if (!object || object->scene_) return nullptr;
  // A parent on its way out keeps the newcomer, which then dies with it.
  if (parent && parent->scene_ != this) parent = nullptr;
  GameObject* go = object.get();
  // The whole subtree is registered before anything is activated, because EnableComponent reads
  // the kinds that Register stores.
  SetSceneRecursive(go, this, [this](GameObject* g) {
    g->scene_ = this;
    for (size_t i = 1; i < g->components_.size(); ++i) Register(g->components_[i].get());
  });
  go->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(object));
  go->RefreshActive();
  go->transform()->MarkChanged();
  ++uiVersion_;
  ChildrenChanged(parent);
  // Activation comes last, so Awake and OnEnable run with the object already in its parent's list
  // or among the roots.
  if (go->activeInHierarchy()) Activate(go);
  return go;
}

namespace {
// Points every reference into the copied subtree at its copy.
class RemapVisitor : public FieldVisitor {
 public:
  // Keeps only a reference to the map, which must outlive the visitor.
  explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}
  void Reference(const char*, HandleBase& h, const ReferenceKind&) override { Remap(h); }
  void ReferenceList(const char*, size_t size, const std::function<void(size_t)>&,
                     const std::function<HandleBase&(size_t)>& at, const ReferenceKind&) override {
    for (size_t i = 0; i < size; ++i) Remap(at(i));
  }
  void RecordList(const char*, size_t size, const std::function<void(size_t)>&,
                  const std::function<void(size_t, FieldVisitor&)>& visit) override {
    // Visits each record with this same visitor, so references nested inside records are remapped
    // too.
    for (size_t i = 0; i < size; ++i) visit(i, *this);
  }

 private:
  void Remap(HandleBase& h) {
    Object* target = h.GetObject();
    if (!target) return;
    auto it = map_.find(target);
    // A target outside the copied subtree is not in the map, so the copy goes on sharing it with
    // the model.
    if (it != map_.end()) h.Reset(it->second);
  }
  const std::unordered_map<const Object*, Object*>& map_;
};
}  // namespace

// Copies the object, its components and then its children by recursion, adding an original-to-copy
// pair to map for each. References still point at the originals until RemapCopies runs. The
// returned pointer owns the tree, so the caller must take it over.
GameObject* Scene::CopyTree(const GameObject* model, std::vector<std::pair<const Object*, Object*>>& map) {
  auto copy = std::make_unique<GameObject>(model->name_);
  copy->tag_ = model->tag_;
  copy->layer_ = model->layer_;
  copy->activeSelf_ = model->activeSelf_;
  // Drops whatever components the constructor made, so each clone lands at the same index as its
  // original; the typed Instantiate finds its result by that index.
  copy->components_.clear();
  for (auto& c : model->components_) {
    auto clone = c->Clone();
    clone->gameObject_ = copy.get();
    map.emplace_back(c.get(), clone.get());
    copy->components_.push_back(std::move(clone));
  }
  map.emplace_back(model, copy.get());
  GameObject* raw = copy.release();
  for (auto& child : model->children_) {
    // A child already marked for destruction is left out of the copy.
    if (child->destroying_) continue;
    GameObject* c = CopyTree(child.get(), map);
    c->parent_ = raw;
    raw->children_.emplace_back(c);
  }
  return raw;
}

// Needs the pairs of the finished tree, since a component may refer to an object that is copied
// after it.
void Scene::RemapCopies(const std::vector<std::pair<const Object*, Object*>>& pairs) {
  std::unordered_map<const Object*, Object*> map(pairs.begin(), pairs.end());
  RemapVisitor remap(map);
  for (auto& [from, to] : pairs)
    if (auto* c = dynamic_cast<Component*>(to)) c->Reflect(remap);
}

GameObject* Scene::Instantiate(const GameObject* model, GameObject* parent) {
  if (!model || !model->IsAlive()) return nullptr;
  std::vector<std::pair<const Object*, Object*>> pairs;
  std::unique_ptr<GameObject> copy(CopyTree(model, pairs));
  // References are remapped before Adopt, so Awake on a copy already sees its own subtree rather
  // than the model's.
  RemapCopies(pairs);
  return Adopt(std::move(copy), parent);
}

GameObject* Scene::CopyDetached(const GameObject* model, GameObject* parent) {
  if (!model || !model->IsAlive() || !parent || parent->scene_) return nullptr;
  std::vector<std::pair<const Object*, Object*>> pairs;
  GameObject* copy = CopyTree(model, pairs);
  RemapCopies(pairs);
  copy->parent_ = parent;
  parent->children_.emplace_back(copy);
  return copy;
}

void Scene::Destroy(Object* target, float delay) {
  if (!target || !target->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    if (go->scene_ != this) return;
    // Only an immediate request marks the object as dying; with a delay it stays unmarked until
    // its time comes.
    if (delay <= 0) go->destroying_ = true;
    ++uiVersion_;
    ChildrenChanged(go->parent_);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    // Transforms cannot be destroyed on their own, and components outside this scene are ignored.
    if (!c->gameObject_ || c->gameObject_->scene_ != this || dynamic_cast<Transform*>(c)) return;
  }
  // Holds a handle, so a target that dies earlier, say with its parent, is skipped when its turn
  // comes. A negative delay counts as 0.
  pending_.push_back({HandleBase(target), now_, std::max(0.f, delay)});
}

GameObject* Scene::FindByName(const GameObject* go, const std::string& name) const {
  // An inactive object hides its whole subtree from the search.
  if (!go->activeSelf_) return nullptr;
  if (go->name_ == name) return const_cast<GameObject*>(go);
  for (auto& child : go->children_)
    if (auto* found = FindByName(child.get(), name)) return found;
  return nullptr;
}

GameObject* Scene::Find(const std::string& nameOrPath) const {
  if (nameOrPath.find('/') == std::string::npos) {
    for (auto& root : roots_)
      if (auto* found = FindByName(root.get(), nameOrPath)) return found;
    return nullptr;
  }
  // A path takes the first active object of each name on the way down.
  size_t start = 0;
  while (start < nameOrPath.size() && nameOrPath[start] == '/') ++start;
  const ChildList* level = &roots_;
  GameObject* current = nullptr;
  // The bound includes the end of the text, so "A/" still looks for a last part with an empty name
  // instead of returning A.
  while (start <= nameOrPath.size()) {
    size_t slash = nameOrPath.find('/', start);
    size_t end = slash == std::string::npos ? nameOrPath.size() : slash;
    std::string_view part(nameOrPath.data() + start, end - start);
    GameObject* next = nullptr;
    for (auto& candidate : *level)
      if (candidate->activeSelf_ && candidate->name_ == part) {
        next = candidate.get();
        break;
      }
    // There is no going back: with two roots named A, "A/B" fails if only the second one has a
    // child B.
    if (!next) return nullptr;
    current = next;
    level = &current->children_;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return current;
}

void Scene::Register(Component* c) {
  if (dynamic_cast<Transform*>(c)) return;
  // The component remembers its own slot, so Unregister can clear it without a search.
  c->registryIndex_ = components_.size();
  c->serial_ = nextSerial_++;
  c->kinds_ = c->RegistryKinds();
  components_.push_back(c);
}

namespace {
constexpr uint32_t kUiKinds =
    KindBit(ComponentKind::Canvas) | KindBit(ComponentKind::Graphic) | KindBit(ComponentKind::Mask);
}  // namespace

void Scene::JoinRegistries(Component* c) {
  for (size_t k = 0; k < registries_.size(); ++k) {
    if (!(c->kinds_ & (1u << k))) continue;
    // The slot in each list is kept for LeaveRegistries; kinds of binary 101 join lists 0 and 2.
    c->kindSlots_[k] = static_cast<uint32_t>(registries_[k].size());
    registries_[k].push_back(c);
  }
  if (c->kinds_ & kUiKinds) ++uiVersion_;
  if (c->kinds_ & KindBit(ComponentKind::Camera)) ++cameraVersion_;
  if (onRegistryChanged) onRegistryChanged(c);
}

void Scene::LeaveRegistries(Component* c) {
  for (size_t k = 0; k < registries_.size(); ++k) {
    if (!(c->kinds_ & (1u << k))) continue;
    auto& list = registries_[k];
    uint32_t slot = c->kindSlots_[k];
    if (slot >= list.size() || list[slot] != c) continue;
    // Fills the gap with the last entry and updates that entry's slot, which avoids shifting the
    // list but loses its order: removing A from A, B, C leaves C, B.
    list[slot] = list.back();
    list[slot]->kindSlots_[k] = slot;
    list.pop_back();
  }
  if (c->kinds_ & kUiKinds) ++uiVersion_;
  if (c->kinds_ & KindBit(ComponentKind::Camera)) ++cameraVersion_;
  if (onRegistryChanged) onRegistryChanged(c);
}

void Scene::Unregister(Component* c) {
  if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
    // Leaves a null instead of erasing, so a loop running over the list by index keeps its place;
    // Compact closes the gaps later.
    components_[c->registryIndex_] = nullptr;
    needsCompact_ = true;
  }
  // The largest index fails the range test above, so unregistering twice does nothing.
  c->registryIndex_ = static_cast<size_t>(-1);
}

void Scene::Compact() {
  if (!needsCompact_) return;
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
  // Every entry after a gap has moved, so all stored indices are written again.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
  needsCompact_ = false;
}

void Scene::EnableComponent(Component* c) {
  if (c->enableCalled_ || c->destroying_) return;
  // Set before any callback, so a nested call returns at once and each OnEnable is paired with one
  // OnDisable.
  c->enableCalled_ = true;
  // Joining comes before OnEnable, so the component can already be found by kind there;
  // DisableComponent likewise leaves before OnDisable.
  if (c->kinds_) JoinRegistries(c);
  c->OnEnable();
}

void Scene::DisableComponent(Component* c) {
  if (!c->enableCalled_) return;
  c->enableCalled_ = false;
  if (c->kinds_) LeaveRegistries(c);
  c->OnDisable();
}

void Scene::Activate(GameObject* go) {
  // Callbacks may add, remove or move components, so this walks a snapshot of handles, where a
  // destroyed one reads as null.
  for (const Handle<Component>& h : SnapshotOf<Component>(go->components_, 1)) {
    if (!go->activeInHierarchy()) return;
    Component* c = h.Get();
    if (!c || c->gameObject_ != go) continue;
    if (!c->awoken_) {
      // Never reset here, so switching an object off and on again repeats OnEnable but not Awake.
      c->awoken_ = true;
      c->Awake();
      // Awake may have switched the object off, in which case nothing more on it may be enabled.
      if (!go->activeInHierarchy()) return;
    }
    if (c->enabled_) EnableComponent(c);
  }
  for (const Handle<GameObject>& h : SnapshotOf<GameObject>(go->children_)) {
    if (!go->activeInHierarchy()) return;
    GameObject* child = h.Get();
    // An earlier callback may have moved the child elsewhere or switched it off.
    if (child && child->parent_ == go && child->activeSelf_) Activate(child);
  }
}

namespace {
// An object being deactivated that a callback switched back on (and so activated again).
bool BackOn(const GameObject* go) { return go->activeInHierarchy() && !go->isDestroying(); }
}  // namespace

void Scene::Deactivate(GameObject* go) {
  for (const Handle<Component>& h : SnapshotOf<Component>(go->components_, 1)) {
    // BackOn also asks whether the object is being destroyed, because DestroyNow calls this while
    // the object is still active in the hierarchy; without that the walk would stop at once.
    if (BackOn(go)) return;
    Component* c = h.Get();
    if (!c || c->gameObject_ != go) continue;
    DisableComponent(c);
    // Called even for a component that was not enabled, since DisableComponent then simply
    // returns.
    if (onComponentDeactivated) onComponentDeactivated(c);
  }
  for (const Handle<GameObject>& h : SnapshotOf<GameObject>(go->children_)) {
    if (BackOn(go)) return;
    GameObject* child = h.Get();
    if (child && child->parent_ == go && child->activeSelf_) Deactivate(child);
  }
}

void Scene::RunStartAndUpdate() {
  // The count is fixed here, so components registered by a callback wait for the next call.
  // Indexing stays valid if the list grows meanwhile.
  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  // A separate loop, so every Start of this frame comes before the first Update. A component
  // enabled by a later one's Start has not started yet and is passed over.
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
  }
}

// Objects and components added to the dying subtree by its own callbacks die with it:
// each list is walked in passes of snapshots until a pass finds nothing new.
void Scene::CallDestroyCallbacks(GameObject* go) {
  go->destroying_ = true;
  for (bool again = true; again;) {
    again = false;
    for (const Handle<Component>& h : SnapshotOf<Component>(go->components_, 1)) {
      Component* c = h.Get();
      // EndComponent marks each component as destroying, so a further pass picks up only
      // newcomers.
      if (!c || c->gameObject_ != go || c->destroying_) continue;
      again = true;
      EndComponent(c);
    }
  }
  for (bool again = true; again;) {
    again = false;
    for (const Handle<GameObject>& h : SnapshotOf<GameObject>(go->children_)) {
      GameObject* child = h.Get();
      if (!child || child->parent_ != go || child->destroyCalled_) continue;
      again = true;
      // Set before the recursion, so each child is handled once. Nothing in the subtree is freed
      // by this walk.
      child->destroyCalled_ = true;
      CallDestroyCallbacks(child);
    }
  }
}

void Scene::DestroyNow(GameObject* go) {
  // Callbacks below may free the object, so its life is watched through a handle.
  Handle<GameObject> alive(go);
  Handle<GameObject> parentHandle(go->parent_);
  // Marking comes before Deactivate, whose BackOn test depends on it.
  go->MarkSubtreeDestroying();
  go->destroyCalled_ = true;
  if (go->activeInHierarchy()) Deactivate(go);
  CallDestroyCallbacks(go);
  if (!alive) return;
  ChildList& list = go->Siblings();
  int index = list.IndexOf(go);
  if (index < 0) return;
  // Freeing the object frees its whole subtree, so this waits until all the callbacks are done.
  list.Take(static_cast<size_t>(index)).reset();
  ChildrenChanged(parentHandle.Get());
}

// A component still switched on (one that arrived after its object was switched off, say)
// gets OnDisable before OnDestroy.
void Scene::EndComponent(Component* c) {
  if (c->enableCalled_) {
    DisableComponent(c);
    if (onComponentDeactivated) onComponentDeactivated(c);
  }
  // Set before OnDestroy, so a callback can neither enable the component again nor end it a second
  // time.
  c->destroying_ = true;
  // A component that never had Awake gets no OnDestroy.
  if (c->awoken_) c->OnDestroy();
  if (onComponentDestroyed) onComponentDestroyed(c);
  Unregister(c);
}

void Scene::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject_;
  if (!go || c->destroying_) return;
  EndComponent(c);
  auto& comps = go->components_;
  // Searched only after the callbacks, which may have changed the positions in the list.
  auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
  if (it != comps.end()) comps.erase(it);
}

void Scene::ProcessDestroyQueue(double gameTime) {
  // Set first, so requests made by callbacks count from this frame's time.
  now_ = gameTime;
  // Callbacks may ask for more destruction; those due now are carried out in the same pass.
  for (int guard = 0; guard < 16; ++guard) {
    std::vector<PendingDestroy> due, later;
    // A request made at 10 with delay 1.5 waits at 11 and is due at 11.5; with delay 0 it is due
    // at once.
    for (auto& p : pending_) (static_cast<float>(gameTime - p.requestTime) >= p.delay ? due : later).push_back(p);
    // Swapped in before any callback runs, so new requests join the pending list and not the one
    // being walked. After 16 passes, what is left waits for the next call.
    pending_ = std::move(later);
    if (due.empty()) break;
    for (auto& p : due) {
      Object* target = p.target.GetObject();
      // Gone already, perhaps with a parent destroyed earlier in this pass.
      if (!target) continue;
      if (auto* go = dynamic_cast<GameObject*>(target))
        DestroyNow(go);
      else if (auto* c = dynamic_cast<Component*>(target))
        DestroyComponentNow(c);
    }
  }
  Compact();
}

// Destroys the last root again and again until none is left, which also covers roots that
// callbacks create on the way.
void Scene::Clear() {
  while (!roots_.empty()) DestroyNow(roots_.back().get());
  pending_.clear();
  Compact();
}

}  // namespace engine
