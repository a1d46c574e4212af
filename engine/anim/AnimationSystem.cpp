/*
 * Steps the scene's registered animators by the clock's deltaTime, sorted by serial so the order
 * does not depend on how the registry keeps them, and hands each one to its own Advance.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/FrameEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/Snapshot.h"

namespace engine {

void AnimationSystem::Tick() {
  float delta = engine_.clock().deltaTime;
  std::vector<Component*> playing = engine_.scene().Registered(ComponentKind::Animator);
  std::sort(playing.begin(), playing.end(), [](Component* a, Component* b) { return a->serial() < b->serial(); });
  // Listeners may create, destroy or deactivate components, so work from a snapshot.
  for (const auto& handle : SnapshotOf<Component>(playing)) {
    Component* c = handle.Get();
    // Checked when its turn comes, because a listener called earlier in this loop may have
    // destroyed or disabled it.
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* armature = dynamic_cast<Armature*>(c))
      armature->Advance(delta);
    else if (auto* effect = dynamic_cast<FrameEffect*>(c))
      effect->Advance(delta);
  }
}

}  // namespace engine
