#pragma once
#include <memory>

#include "engine/tween/TweenSequence.h"
#include "explore/MapEvent.h"

namespace Quillmere {

class Item;

// An item lying on the floor ("item"): one of the ids of its "dropID", bobbing; a right
// meaning choice (or none, when it has no words) picks it up for the run, a wrong one
// leaves it for another try.
class PickableItem : public MapEvent {
  ENGINE_COMPONENT(PickableItem)

 public:
  std::shared_ptr<Item> item;
  float floatingInterval = 2;
  float floatingDistance = 0.1f;
  float oriIconPosY = 0;
  float oriPosY = 0;
  float oriPosX = 0;
  engine::Handle<engine::Transform> itemTrans;
  engine::SequencePtr floatingSequence;
  int mapIndex = 0;

  void AddToPool(InstancePool* pool) override;
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;

  void Reflect(engine::FieldVisitor& f) override;

 private:
  void StopFloating();
};

}  // namespace Quillmere
