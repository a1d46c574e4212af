#pragma once
#include "explore/MapEvent.h"
#include "foundation/CallBack.h"

namespace Quillmere {

enum class TreasureType { Pot = 0, Bucket = 1, NormalTreasureBox = 2, GoldTreasureBox = 3 };

// A pot or a bucket ("pot", "bucket"; one template each) that gives its reward after a
// meaning choice; used up for the visit. Base of the treasure box.
class Treasure : public MapEvent {
  ENGINE_COMPONENT(Treasure)

 public:
  TreasureType treasureType = TreasureType::Pot;

  virtual void PlayAnimAndAudio(CallBack cb);

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
