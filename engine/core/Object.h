#pragma once
#include <memory>
#include <string>

namespace engine {

// Base of everything that lives in the scene (game objects and components).
// Each object carries a life token that handles read to learn whether it still exists.
class Object {
 public:
  Object() : alive_(std::make_shared<bool>(true)) {}
  // A copy is a new object with a life of its own.
  Object(const Object&) : alive_(std::make_shared<bool>(true)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { *alive_ = false; }

  bool IsAlive() const { return *alive_; }
  const std::shared_ptr<bool>& LifeToken() const { return alive_; }

 protected:
  void MarkDestroyed() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_;
};

// The untyped part of a handle: a pointer plus the target's life token.
class HandleBase {
 public:
  HandleBase() = default;
  explicit HandleBase(Object* target) { Reset(target); }
  void Reset(Object* target) {
    object_ = target;
    life_ = target ? target->LifeToken() : nullptr;
  }
  Object* GetObject() const { return (object_ && life_ && *life_) ? object_ : nullptr; }
  // The target even if it was destroyed; only for identity comparisons.
  const Object* Raw() const { return object_; }

 private:
  Object* object_ = nullptr;
  std::shared_ptr<bool> life_;
};

// A reference that may outlive its target: Get() is null once the target is destroyed.
template <class T>
class Handle : public HandleBase {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : HandleBase(target) {}
  T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
};

}  // namespace engine
