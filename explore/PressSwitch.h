#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "explore/TriggeredGear.h"

namespace Quillmere {

// A floor switch ("pressSwitch"); pressed, it changes the gear at its paired cell.
class PressSwitch : public TriggeredGear {
  ENGINE_COMPONENT(PressSwitch)

 public:
  engine::Vector2 pairEventPos{-1, -1};
  int mapHeight = 0;
  bool hasTriggered = false;
  std::shared_ptr<engine::Sprite> pressSwitchOn;
  std::shared_ptr<engine::Sprite> pressSwitchOff;
  int mapIndex = 0;

  void SetPosTransferSeed(int height) { mapHeight = height; }

  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  // Only a switch with words stops the player.
  bool IsPlayerNeedToStopWhenEntered() override { return isWordTriggered(); }
  void ChangeStatus() override {}

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
