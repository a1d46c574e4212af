#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "explore/MapEvent.h"

namespace Quillmere {

// A crystal ("crystal"): a meaning choice on its words, a skill point for a right answer.
// Either answer uses it up for the rest of this visit of the floor (the visit record keeps
// its cell); a later visit builds it fresh.
class Crystal : public MapEvent {
  ENGINE_COMPONENT(Crystal)

 public:
  static constexpr const char* kSkillPointTint = "技能点+1";

  bool isExausted = false;
  engine::Handle<engine::Transform> blinkAnim;
  std::shared_ptr<engine::Sprite> crystalShiningSprite;
  std::shared_ptr<engine::Sprite> crystalExaustedSprite;
  int mapIndex = 0;

  void AddToPool(InstancePool* pool) override { ReturnToPool(pool); }
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
  void CrystalExausted();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
