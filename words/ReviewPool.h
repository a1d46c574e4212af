#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "explore/MapEvent.h"

namespace Quillmere {

// The floor's review pool ("wordReview"), taken from the floor builder's map-event pool
// and given back to it: stepping on it offers the review quiz over the floor's words.
// Starting the quiz uses it up for the rest of this visit of the floor (the visit record
// keeps its cell); a later visit builds it fresh.
class ReviewPool : public MapEvent {
  ENGINE_COMPONENT(ReviewPool)

 public:
  bool isExausted = false;
  std::shared_ptr<engine::Sprite> normalSprite;
  std::shared_ptr<engine::Sprite> exaustedSprite;
  engine::Handle<engine::GameObject> blinkAnim;
  int mapIndex = 0;

  void AddToPool(InstancePool* pool) override { ReturnToPool(pool); }
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
  // The quiz has started: the pool is used for this visit.
  void TriggerCallBack();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  void ShowState(bool exausted);
};

}  // namespace Quillmere
