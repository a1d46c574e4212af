/*
 * Links a component to its owner and scene, giving null or an empty name while unattached.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Owner, lifecycle flags and registry slots keep their defaults, so a copy starts unattached and
// unawoken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string empty;
  return gameObject_ ? gameObject_->name() : empty;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // In an inactive hierarchy only the flag changes; no enable or disable step runs.
  if (!gameObject_ || !gameObject_->scene() || !gameObject_->activeInHierarchy()) return;
  if (enabled)
    gameObject_->scene()->EnableComponent(this);
  else
    gameObject_->scene()->DisableComponent(this);
}

}  // namespace engine
