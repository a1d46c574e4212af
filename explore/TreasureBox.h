#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "explore/Treasure.h"

namespace Quillmere {

// A treasure box ("treasure"): a normal box, or a gold one when its "type" is "1".
class TreasureBox : public Treasure {
  ENGINE_COMPONENT(TreasureBox)

 public:
  std::shared_ptr<engine::Sprite> goldTreasureBoxSprite;

  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
