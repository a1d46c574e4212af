#pragma once
#include "explore/MapEvent.h"

namespace Quillmere {

// The stone of the last floor ("rebuildStone") that offers the rebuild of base
// properties. Until the closing chapter's query is wired, entering it only releases the
// player.
class RebuildStone : public MapEvent {
  ENGINE_COMPONENT(RebuildStone)

 public:
  bool IsFullWordNeedToShowWhenChooseWrong() override { return false; }
};

}  // namespace Quillmere
