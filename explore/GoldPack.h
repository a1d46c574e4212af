#pragma once
#include "explore/MapEvent.h"

namespace Quillmere {

// A gold pack on the floor ("goldPack"), opened by a meaning choice; used up for the visit.
// Its own rules come later; until then it answers as the base does.
class GoldPack : public MapEvent {
  ENGINE_COMPONENT(GoldPack)
};

}  // namespace Quillmere
