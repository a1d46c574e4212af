#include "words/ReviewPool.h"

namespace Quillmere {

void ReviewPool::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  MapEvent::InitializeWithAttachedInfo(index, attachedInfo);
}

}  // namespace Quillmere
