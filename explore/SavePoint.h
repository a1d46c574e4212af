#pragma once
#include "explore/MapEvent.h"

namespace Quillmere {

// A save point ("savePoint", and the start point "playerStart"); the player walks over it
// without stopping. The floor builder plays the trigger animation of the one the player
// starts on. Saving comes with the stations' rules.
class SavePoint : public MapEvent {
  ENGINE_COMPONENT(SavePoint)

 public:
  bool IsPlayerNeedToStopWhenEntered() override { return false; }
  void PlayTriggerAnim();
};

}  // namespace Quillmere
