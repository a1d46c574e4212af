#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// The type a reference field takes: its type for messages and checks, and whether an
// object fits it (the type itself or a kind of it).
struct ReferenceKind {
  const std::type_info& type;
  bool (*fits)(const Object*);
};
template <class T>
const ReferenceKind& ReferenceKindOf() {
  static const ReferenceKind kind{typeid(T), [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; }};
  return kind;
}

// Visits the declared fields of a component: the instantiation copier uses it to
// remap references, the prefab reader to fill fields from files. A component lists
// its fields in Reflect(); visitors override what they care about.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Field(const char*, bool&) {}
  virtual void Field(const char*, int&) {}
  virtual void Field(const char*, float&) {}
  virtual void Field(const char*, std::string&) {}
  virtual void Field(const char*, Vector2&) {}
  virtual void Field(const char*, Vector3&) {}
  virtual void Field(const char*, Color&) {}
  virtual void Field(const char*, Rect&) {}
  virtual void Field(const char*, std::vector<Vector2>&) {}
  virtual void Field(const char*, std::vector<std::string>&) {}
  // A reference to a scene object or component of the given type.
  virtual void Reference(const char*, HandleBase&, const ReferenceKind&) {}
  // A loaded asset (sprite, clip, prefab...) of the given type.
  virtual void AssetField(const char*, std::shared_ptr<Asset>&, const std::type_info&) {}
  // A list of references; resize is called before elements are visited by readers.
  virtual void ReferenceList(const char*, size_t size, const std::function<void(size_t)>& resize,
                             const std::function<HandleBase&(size_t)>& at, const ReferenceKind&) {
    (void)size; (void)resize; (void)at;
  }
  // A list of loaded assets of the given type; resize is called before readers set elements.
  virtual void AssetList(const char*, size_t size, const std::function<void(size_t)>& resize,
                         const std::function<std::shared_ptr<Asset>(size_t)>& get,
                         const std::function<void(size_t, std::shared_ptr<Asset>)>& set, const std::type_info&) {
    (void)size; (void)resize; (void)get; (void)set;
  }

  // A list of small records, each with fields of its own (plain values and references);
  // resize is called before readers visit elements, and visit reflects element i into the
  // visitor it is given.
  virtual void RecordList(const char*, size_t size, const std::function<void(size_t)>& resize,
                          const std::function<void(size_t, FieldVisitor&)>& visit) {
    (void)size; (void)resize; (void)visit;
  }

  template <class T>
  void operator()(const char* name, T& value) {
    if constexpr (std::is_enum_v<T>) {
      int v = static_cast<int>(value);
      Field(name, v);
      value = static_cast<T>(v);
    } else {
      Field(name, value);
    }
  }
  template <class T>
  void operator()(const char* name, Handle<T>& handle) { Reference(name, handle, ReferenceKindOf<T>()); }
  template <class T>
    requires std::is_base_of_v<Asset, T>
  void operator()(const char* name, std::shared_ptr<T>& asset) {
    std::shared_ptr<Asset> a = asset;
    AssetField(name, a, typeid(T));
    asset = std::dynamic_pointer_cast<T>(a);
  }
  template <class T>
  void operator()(const char* name, std::vector<Handle<T>>& list) {
    ReferenceList(name, list.size(), [&](size_t n) { list.resize(n); },
                  [&](size_t i) -> HandleBase& { return list[i]; }, ReferenceKindOf<T>());
  }
  // A record type lists its fields in a Reflect(FieldVisitor&) of its own.
  template <class T>
    requires requires(T& record, FieldVisitor& visitor) { record.Reflect(visitor); }
  void operator()(const char* name, std::vector<T>& list) {
    RecordList(name, list.size(), [&](size_t n) { list.resize(n); },
               [&](size_t i, FieldVisitor& visitor) { list[i].Reflect(visitor); });
  }
  template <class T>
    requires std::is_base_of_v<Asset, T>
  void operator()(const char* name, std::vector<std::shared_ptr<T>>& list) {
    AssetList(name, list.size(), [&](size_t n) { list.resize(n); },
              [&](size_t i) -> std::shared_ptr<Asset> { return list[i]; },
              [&](size_t i, std::shared_ptr<Asset> a) { list[i] = std::dynamic_pointer_cast<T>(std::move(a)); },
              typeid(T));
  }
};

}  // namespace engine
