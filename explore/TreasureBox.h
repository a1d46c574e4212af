#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "explore/Treasure.h"
#include "model/ItemEnums.h"

namespace Quillmere {

// A treasure box ("treasure"): a normal box, whose item comes from its "dropID" or the
// floor's list and whose equipment rolls a quality by the player's luck; or a gold box
// ("type" "1") with a fixed item of Gold quality, opened once for the run.
class TreasureBox : public Treasure {
  ENGINE_COMPONENT(TreasureBox)

 public:
  bool isGoldTreasureBox = false;
  std::shared_ptr<engine::Sprite> normalTbSprite;
  std::shared_ptr<engine::Sprite> specialTbSprite;

  // A normal box's roll r (0 to 99) against the limits of the player's luck.
  static EquipmentQuality QualityOfRoll(int r, int luckInOpenTreasure, int extraLuckInOpenTreasure);

  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
  void PlayAnimAndAudio(CallBack cb) override;

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
