#pragma once
#include "explore/MapEvent.h"
#include "model/VyrSentenceAndPoem.h"

namespace Quillmere {

// A signpost ("billboard") that shows one English proverb or poem line with its Chinese
// translation, drawn at random when it is placed and kept until it is placed again.
class Billboard : public MapEvent {
  ENGINE_COMPONENT(Billboard)

 public:
  VyrSentenceAndPoem sap;

  void AddToPool(InstancePool* pool) override { ReturnToPool(pool); }
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void EnterMapEvent(BattlePlayerController* bp) override { MapEventTriggered(true, bp); }
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
};

}  // namespace Quillmere
