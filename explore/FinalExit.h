#pragma once
#include "explore/MapEvent.h"

namespace Quillmere {

// The stairs of the last floor ("finalExit"): entering them opens the query that finishes
// the game; its cancellation releases the player.
class FinalExit : public MapEvent {
  ENGINE_COMPONENT(FinalExit)

 public:
  void AddToPool(InstancePool* pool) override { ReturnToPool(pool); }
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void EnterMapEvent(BattlePlayerController* bp) override { MapEventTriggered(true, bp); }
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
};

}  // namespace Quillmere
