#pragma once
#include <optional>

#include "explore/MapEvent.h"
#include "model/DiaryModel.h"

namespace Quillmere {

// The floor's diary page, placed by the builder on a free floor cell while the floor's
// diary is unread. Touching it or ending a walk on it shows the page once, marks the diary
// of its map index read for the run and takes the page off the map.
class DiaryPaper : public MapEvent {
  ENGINE_COMPONENT(DiaryPaper)

 public:
  int mapIndex = 0;
  std::optional<DiaryModel> diary;

  void AddToPool(InstancePool* pool) override { ReturnToPool(pool); }
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void EnterMapEvent(BattlePlayerController* bp) override;
  // Nothing while another event holds the player.
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
