#pragma once
#include <memory>

#include "explore/MapEvent.h"
#include "foundation/CallBack.h"

namespace Quillmere {

class Item;

enum class TreasureType { Pot = 0, Bucket = 1, NormalTreasureBox = 2, GoldTreasureBox = 3 };

// A pot or a bucket ("pot", "bucket"; one template each) that breaks after a meaning
// choice, dropping a random item of the floor's list on a right answer; used up for the
// visit either way, so a later visit builds it again with new contents. Base of the box.
class Treasure : public MapEvent {
  ENGINE_COMPONENT(Treasure)

 public:
  TreasureType treasureType = TreasureType::Pot;
  std::shared_ptr<Item> rewardItem;
  int mapIndex = 0;

  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
  // The breaking sound; calls back at once.
  virtual void PlayAnimAndAudio(CallBack cb);

  void Reflect(engine::FieldVisitor& f) override;

 protected:
  // Collider, renderer and label on; drawn in front of the rows above.
  void ShowOnTile(const MapAttachedInfoTile& attachedInfo);
};

}  // namespace Quillmere
