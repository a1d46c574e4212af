#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

// Declares the copy and type-name operations every concrete component needs.
#define ENGINE_COMPONENT(Type)                                                          \
 public:                                                                                \
  std::unique_ptr<::engine::Component> Clone() const override {                         \
    return std::make_unique<Type>(*this);                                               \
  }                                                                                     \
  const char* TypeName() const override { return #Type; }                               \
                                                                                        \
 private:

// The per-frame passes that read a registry of the components of their kind that are
// active and enabled, instead of scanning the scene.
enum class ComponentKind : uint8_t { Renderable, Camera, Canvas, Graphic, Animator, Layout, Mask, Count };
constexpr uint32_t KindBit(ComponentKind k) { return 1u << static_cast<unsigned>(k); }

// Base of every behaviour attached to a game object. The scene calls the lifecycle
// in this order: Awake (on first activation), OnEnable/OnDisable with activation and
// the enabled flag, Start before the first Update, Update each frame, OnDestroy.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInParent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual const char* TypeName() const = 0;
  // Lists the fields that prefabs set and the references that copies remap.
  virtual void Reflect(FieldVisitor&) {}
  // The registries (KindBit of each ComponentKind) it joins while active and enabled.
  virtual uint32_t RegistryKinds() const { return 0; }
  // Rises with each component that joins the scene: ties in draw order go by it.
  uint64_t serial() const { return serial_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool destroying_ = false;
  size_t registryIndex_ = static_cast<size_t>(-1);
  uint32_t kinds_ = 0;
  uint64_t serial_ = 0;
  std::array<uint32_t, static_cast<size_t>(ComponentKind::Count)> kindSlots_{};
};

}  // namespace engine
