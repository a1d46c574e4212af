#pragma once
#include "explore/MapEvent.h"

namespace Quillmere {

// The stairs of the last floor ("finalExit"), which offer the end of the game.
// Its own rules come later; until then it answers as the base does.
class FinalExit : public MapEvent {
  ENGINE_COMPONENT(FinalExit)
};

}  // namespace Quillmere
