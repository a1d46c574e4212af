#pragma once
#include "engine/core/Component.h"
#include "model/MapAttachedInfoTile.h"

namespace Quillmere {

class BattlePlayerController;
class InstancePool;

// The floor's review quiz, a map event of the level-file type "wordReview", taken from
// the floor builder's map-event pool and given back to it.
class ReviewPool : public engine::Component {
  ENGINE_COMPONENT(ReviewPool)

 public:
  int mapIndex = 0;

  void AddToPool(InstancePool* pool);
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo);
  void EnterMapEvent(BattlePlayerController* bp);
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp);

  void Reflect(engine::FieldVisitor& f) override { f("mapIndex", mapIndex); }
};

}  // namespace Quillmere
