#pragma once
#include "explore/MapEvent.h"

namespace Quillmere {

// A bag of gold on the floor ("goldPack"): a right meaning choice pays its gold and the
// player's extra gold; used up for the visit either way.
class GoldPack : public MapEvent {
  ENGINE_COMPONENT(GoldPack)

 public:
  int goldAmount = 0;
  int mapIndex = 0;

  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
