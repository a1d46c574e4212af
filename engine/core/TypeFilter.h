#pragma once
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Answers "is this component a T?" for the systems that scan the scene's component list
// every frame: the dynamic_cast runs once per concrete type, later answers are a look-up
// by type. Each system owns its filters.
template <class T>
class TypeFilter {
 public:
  T* Cast(Component* c) {
    static_assert(std::is_base_of_v<Component, T>);
    const std::type_info* type = &typeid(*c);
    for (const auto& [known, is] : types_)
      if (known == type) return is ? static_cast<T*>(c) : nullptr;
    T* t = dynamic_cast<T*>(c);
    types_.emplace_back(type, t != nullptr);
    return t;
  }

 private:
  std::vector<std::pair<const std::type_info*, bool>> types_;
};

}  // namespace engine
