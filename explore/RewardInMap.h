#pragma once
#include <memory>

#include "explore/MapEvent.h"

namespace Quillmere {

class Item;

// A won item shown on the map: it goes into the player's bag at once, or waits on its
// cell (walk code 2) while the bag is full until the player walks onto it with room.
// Made only through the floor builder's SetUpRewardInMap; back in the reward pool after.
class RewardInMap : public MapEvent {
  ENGINE_COMPONENT(RewardInMap)

 public:
  engine::Handle<engine::SpriteRenderer> sr;
  std::shared_ptr<Item> reward;
  float rewardFlyDuration = 0.5f;
  engine::Handle<InstancePool> rewardPool;

  void SetUpRewardInMap(std::shared_ptr<Item> item, engine::Vector3 rewardPosition, InstancePool* pool);

  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;

  void Reflect(engine::FieldVisitor& f) override;

 private:
  void GiveToPlayerAndLeave();
};

}  // namespace Quillmere
