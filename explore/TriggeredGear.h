#pragma once
#include "explore/MapEvent.h"

namespace Quillmere {

// Base of the map events whose state another event changes: doors, key doors, switches,
// traps and exits. The floor builder reaches them by cell (ChangeMapEventStatusAtPosition).
class TriggeredGear : public MapEvent {
 public:
  virtual void ChangeStatus() = 0;
};

}  // namespace Quillmere
