#pragma once
#include "explore/MapEvent.h"

namespace Quillmere {

// An item lying on the floor ("item"), picked up after a meaning choice; used up for the run.
// Its own rules come later; until then it answers as the base does.
class PickableItem : public MapEvent {
  ENGINE_COMPONENT(PickableItem)
};

}  // namespace Quillmere
