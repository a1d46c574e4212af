#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "explore/MapEvent.h"

namespace Quillmere {

// The stone of the last floor ("rebuildStone") that offers the rebuild of base properties
// through the closing chapter's query; a finished rebuild uses it up for the floor's life.
class RebuildStone : public MapEvent {
  ENGINE_COMPONENT(RebuildStone)

 public:
  bool isExausted = false;
  std::shared_ptr<engine::Sprite> normalSprite;
  std::shared_ptr<engine::Sprite> exaustedSprite;
  engine::Handle<engine::Transform> blinkAnim;

  void AddToPool(InstancePool* pool) override { ReturnToPool(pool); }
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  bool IsFullWordNeedToShowWhenChooseWrong() override { return false; }
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
  // The rebuild has finished: the stone is used up and the player released.
  void TriggerCallBack();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
