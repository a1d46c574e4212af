#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Maps the component names used in prefab files to factories. The engine's asset
// service owns one (Resources::components()); tests and tools may make their own.
class ComponentRegistry {
 public:
  // Registers T under its type name (the one ENGINE_COMPONENT gives it).
  template <class T>
  void Register() {
    Register<T>(T().TypeName());
  }
  template <class T>
  void Register(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
    entries_[name] = Entry{[] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                           [](GameObject& go) -> Component* { return go.AddComponent<T>(); }};
  }

  bool Contains(const std::string& name) const { return entries_.count(name) != 0; }
  // A new, unattached component of that name, or null when the name is unknown.
  std::unique_ptr<Component> Create(const std::string& name) const;
  // Adds a component of that name to go (a transform kind replaces its transform);
  // null when the name is unknown.
  Component* AddTo(GameObject& go, const std::string& name) const;
  std::vector<std::string> Names() const;

 private:
  struct Entry {
    std::function<std::unique_ptr<Component>()> create;
    std::function<Component*(GameObject&)> add;
  };
  std::map<std::string, Entry> entries_;
};

// Registers every component the engine itself defines under its type name.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
