#pragma once
#include <memory>

#include "engine/routine/Routine.h"
#include "explore/MapEvent.h"
#include "foundation/CallBack.h"

namespace Quillmere {

class Item;

// A won item shown on the map (a monster's drop, a pot, a box, an item lying on the
// floor): it goes into the player's bag at once and its icon hops and flies into the
// player, or, while the bag is full, it waits on its cell (walk code 2, icon bobbing)
// until the player walks onto it with room. A waiting item is kept in the floor's
// permanent record, so the floor shows it again when it is built later. Made only
// through the floor builder's SetUpRewardInMap; back in the reward pool after.
class RewardInMap : public MapEvent {
  ENGINE_COMPONENT(RewardInMap)

 public:
  static constexpr const char* kBagFullTint = "背包已满";

  engine::Handle<engine::Transform> mBattlePlayerTrans;
  engine::Handle<engine::SpriteRenderer> sr;
  std::shared_ptr<Item> reward;
  float rewardFlyDuration = 0.5f;
  engine::Handle<InstancePool> rewardPool;

  // Shows a won item at a world position and gives it to the player, or leaves it waiting.
  void SetUpRewardInMap(std::shared_ptr<Item> item, engine::Vector3 rewardPosition, InstancePool* pool);
  // Shows an item that was left waiting on the floor when it is built again.
  void SetUpWaitingReward(std::shared_ptr<Item> item, engine::Vector3 rewardPosition, InstancePool* pool);
  void RewardFlyToPlayer(CallBack cb, bool needFloat);
  bool isWaiting() const { return waiting_; }

  void AddToPool(InstancePool* pool) override;
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;

  void Reflect(engine::FieldVisitor& f) override;

 private:
  void ShowAt(const std::shared_ptr<Item>& item, engine::Vector3 rewardPosition, InstancePool* pool);
  void Wait(bool record);
  void StopWaiting();
  engine::Transform* battlePlayerTrans();
  engine::Routine FlyToPlayer(CallBack cb, bool needFloat);
  engine::Routine RewardFloat();

  engine::RoutineHandle floatRoutine_;
  bool waiting_ = false;
  engine::Vector2 cell_;
  int mapIndex_ = -1;
};

}  // namespace Quillmere
