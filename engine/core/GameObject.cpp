/*
 * Keeps the tree of game objects consistent while objects are moved, reordered, switched on or off
 * and given components. Each parent, or the scene for roots, owns its children through a child
 * list, and Siblings picks the list that holds an object. Every object caches whether it is active
 * in the hierarchy; SetActive and SetParent refresh that cache, compare it before and after, and
 * ask the scene to activate or deactivate only on a real change.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children go first so that no child outlives its parent's transform.
  children_.clear();
  components_.clear();
}

void GameObject::RefreshActive() {
  // Reads the parent's cached flag, so the parent must be refreshed before its children. An object
  // outside a scene is never active.
  activeInHierarchy_ = scene_ && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  for (auto& child : children_) child->RefreshActive();
}

void GameObject::SetTag(std::string tag) {
  tag_ = std::move(tag);
  if (scene_) scene_->MarkCamerasChanged();
}

Transform* GameObject::transform() const { return static_cast<Transform*>(components_.front().get()); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  RefreshActive();
  bool now = activeInHierarchy();
  if (scene_) scene_->ChildrenChanged(parent_);
  // Under an inactive parent both values are false, so only activeSelf_ changes and no lifecycle
  // step runs.
  if (!scene_ || was == now) return;
  if (now)
    scene_->Activate(this);
  else
    scene_->Deactivate(this);
}

// Needs a parent or a scene; callers rule out detached roots first.
ChildList& GameObject::Siblings() const {
  return parent_ ? parent_->children_ : scene_->roots_;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this || destroying_) return;
  for (GameObject* g = parent; g; g = g->parent_)
    if (g == this) return;  // would make a cycle
  if (!parent_ && !scene_) return;  // a detached root has no owner to move from
  if (parent && parent->scene_ != scene_) return;

  Transform* t = transform();
  // The world pose depends on the current parent, so it is read before the move.
  Vector3 worldPos = t->position();
  float worldRot = t->rotation();
  Vector3 worldScale = t->lossyScale();
  bool was = activeInHierarchy();

  // Siblings follows parent_, so the old list must be fetched before parent_ changes below.
  ChildList& from = Siblings();
  int index = from.IndexOf(this);
  if (index < 0) return;
  // This pointer is the sole owner until the push into the new list; the object must not leave the
  // function in between.
  std::unique_ptr<GameObject> self = from.Take(static_cast<size_t>(index));
  Handle<GameObject> oldParent(parent_);
  parent_ = parent;
  Siblings().push_back(std::move(self));
  RefreshActive();
  t->MarkChanged();
  if (scene_) {
    scene_->MarkUiChanged();
    scene_->ChildrenChanged(oldParent.Get());
    scene_->ChildrenChanged(parent_);
  }

  if (worldPositionStays) {
    t->SetPosition(worldPos);
    t->SetRotation(worldRot);
    Vector3 ps = parent ? parent->transform()->lossyScale() : Vector3{1, 1, 1};
    // A parent axis of zero scale has no inverse, so the local scale becomes 0 there. A world
    // scale of 2 under a parent scale of 4 gives 0.5.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    t->SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  bool now = activeInHierarchy();
  if (scene_ && was != now) {
    if (now)
      scene_->Activate(this);
    else
      scene_->Deactivate(this);
  } else if (scene_ && now && AwaitsActivation()) {
    // Taken out of a subtree whose activation had not reached it yet (an Awake moving a
    // sibling's child): that walk skips it now, so it is activated here.
    scene_->Activate(this);
  }
}

bool GameObject::AwaitsActivation() const {
  // Starts at 1 because slot 0 holds the transform.
  for (size_t i = 1; i < components_.size(); ++i) {
    const Component* c = components_[i].get();
    if (c && c->enabled_ && !c->enableCalled_ && !c->destroying_) return true;
  }
  return false;
}

void GameObject::MarkSubtreeDestroying() {
  destroying_ = true;
  for (auto& child : children_) child->MarkSubtreeDestroying();
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

GameObject* GameObject::FindChild(const std::string& path) const {
  const GameObject* current = this;
  size_t start = 0;
  // Each pass resolves one segment: "A/B" finds child A, moves start to 2, then looks for B under
  // A and stops. A miss sets current to null and ends the walk.
  while (current && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const GameObject* next = nullptr;
    for (auto& child : current->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    current = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(current == this ? nullptr : current);
}

int GameObject::GetSiblingIndex() const {
  if (!parent_ && !scene_) return 0;
  return std::max(0, Siblings().IndexOf(this));
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_ && !scene_) return;
  ChildList& list = Siblings();
  int from = list.IndexOf(this);
  // Out-of-range positions go to the nearest end: in a list of three, -1 becomes 0 and 9 becomes
  // 2.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from < 0 || from == to) return;
  list.Insert(static_cast<size_t>(to), list.Take(static_cast<size_t>(from)));
  if (scene_) {
    scene_->MarkUiChanged();
    scene_->ChildrenChanged(parent_);
  }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  if (auto* t = dynamic_cast<Transform*>(c)) {
    // A transform subclass (such as a rect transform) replaces the plain transform.
    Transform* old = transform();
    if (typeid(*old) != typeid(Transform)) return old;
    // The local pose is copied first, because the assignment to the front slot frees the old
    // transform.
    t->SetLocalPosition(old->localPosition());
    t->SetLocalRotation(old->localRotation());
    t->SetLocalScale(old->localScale());
    components_.front() = std::move(component);
    t->MarkChanged();
    return c;
  }
  components_.push_back(std::move(component));
  if (scene_) {
    scene_->Register(c);
    if (activeInHierarchy()) {
      c->awoken_ = true;
      c->Awake();
      // Awake can disable the component, deactivate the object or cause the enable step itself, so
      // all three are checked again.
      if (c->enabled_ && activeInHierarchy() && !c->enableCalled_) scene_->EnableComponent(c);
    }
  }
  return c;
}

}  // namespace engine
