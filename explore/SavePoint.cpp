#include "explore/SavePoint.h"

#include "engine/anim/Armature.h"

namespace Quillmere {

void SavePoint::PlayTriggerAnim() {
  if (auto* armature = GetComponentInChildren<engine::Armature>()) armature->Play("trigger", 1);
}

}  // namespace Quillmere
