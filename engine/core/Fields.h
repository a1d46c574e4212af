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
  virtual void Reference(const char*, HandleBase&, const std::type_info&) {}
  // A loaded asset (sprite, clip, prefab...) of the given type.
  virtual void AssetField(const char*, std::shared_ptr<Asset>&, const std::type_info&) {}
  // A list of references; resize is called before elements are visited by readers.
  virtual void ReferenceList(const char*, size_t size, const std::function<void(size_t)>& resize,
                             const std::function<HandleBase&(size_t)>& at, const std::type_info&) {
    (void)size; (void)resize; (void)at;
  }
  // A list of loaded assets of the given type; resize is called before readers set elements.
  virtual void AssetList(const char*, size_t size, const std::function<void(size_t)>& resize,
                         const std::function<std::shared_ptr<Asset>(size_t)>& get,
                         const std::function<void(size_t, std::shared_ptr<Asset>)>& set, const std::type_info&) {
    (void)size; (void)resize; (void)get; (void)set;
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
  void operator()(const char* name, Handle<T>& handle) { Reference(name, handle, typeid(T)); }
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
                  [&](size_t i) -> HandleBase& { return list[i]; }, typeid(T));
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
