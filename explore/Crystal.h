#pragma once
#include "explore/MapEvent.h"

namespace Quillmere {

// A crystal ("crystal") that gives a skill point for a right meaning choice.
// Its own rules come later; until then it answers as the base does.
class Crystal : public MapEvent {
  ENGINE_COMPONENT(Crystal)
};

}  // namespace Quillmere
