#pragma once
#include "explore/MapEvent.h"

namespace Quillmere {

// The floor's diary page, placed by the builder on a free floor cell and read once.
// Its own rules come later; until then it answers as the base does.
class DiaryPaper : public MapEvent {
  ENGINE_COMPONENT(DiaryPaper)
};

}  // namespace Quillmere
