#pragma once
#include "explore/MapEvent.h"
#include "model/VyrSentenceAndPoem.h"

namespace Quillmere {

// A signpost ("billboard") that shows a proverb of the catalogue. Its own rules come
// later; until then it answers as the base does.
class Billboard : public MapEvent {
  ENGINE_COMPONENT(Billboard)

 public:
  VyrSentenceAndPoem sap;
};

}  // namespace Quillmere
