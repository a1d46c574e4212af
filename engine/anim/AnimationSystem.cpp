#include "engine/anim/AnimationSystem.h"

#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/FrameEffect.h"
#include "engine/core/Engine.h"

namespace engine {

void AnimationSystem::Tick() {
  float delta = engine_.clock().deltaTime;
  // Listeners may create, destroy or deactivate components, so work from a snapshot.
  std::vector<Handle<Component>> playing;
  for (Component* c : engine_.scene().AllComponents()) {
    if (c && (armatures_.Cast(c) || effects_.Cast(c)) && c->isActiveAndEnabled()) playing.emplace_back(c);
  }
  for (const auto& handle : playing) {
    Component* c = handle.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* armature = armatures_.Cast(c))
      armature->Advance(delta);
    else if (auto* effect = effects_.Cast(c))
      effect->Advance(delta);
  }
}

}  // namespace engine
