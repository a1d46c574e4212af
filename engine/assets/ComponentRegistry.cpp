/*
 * Looks names up in one map whose entries pair two factories, one for a detached component and one
 * that adds to a game object.
 */
#include "engine/assets/ComponentRegistry.h"

namespace engine {

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second.create();
}

Component* ComponentRegistry::AddTo(GameObject& go, const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second.add(go);
}

// The names come out sorted, since entries_ is a std::map.
std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [name, entry] : entries_) out.push_back(name);
  return out;
}

}  // namespace engine
