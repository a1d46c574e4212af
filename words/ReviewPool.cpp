#include "words/ReviewPool.h"

#include "battle/BattlePlayerController.h"
#include "engine/core/Transform.h"
#include "foundation/InstancePool.h"

namespace Quillmere {

void ReviewPool::AddToPool(InstancePool* pool) {
  if (pool) pool->AddInstanceToPool(gameObject());
}

void ReviewPool::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  transform()->SetPosition({attachedInfo.position.x, attachedInfo.position.y, 0});
}

void ReviewPool::EnterMapEvent(BattlePlayerController* bp) { MapEventTriggered(true, bp); }

// Until the review quiz is built, entering the pool only releases the player.
void ReviewPool::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  (void)isSuccess;
  if (bp) bp->isInEvent = false;
}

}  // namespace Quillmere
