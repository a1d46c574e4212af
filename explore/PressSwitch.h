#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "explore/TriggeredGear.h"

namespace Quillmere {

// A floor switch ("pressSwitch"). Pressed (at once, or after a right meaning choice when
// it holds words) it changes the gear at its paired cell: a door opens with its pair, a
// trap is disarmed, an exit's seal is lifted. A pressed switch stays pressed for the run.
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

  void AddToPool(InstancePool* pool) override { ReturnToPool(pool); }
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  // Only a switch with words stops the player.
  bool IsPlayerNeedToStopWhenEntered() override { return isWordTriggered(); }
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
  void ChangeStatus() override {}

  void Reflect(engine::FieldVisitor& f) override;

 private:
  // The pressed look: the off picture one drawing order lower, no label, a goal-only cell.
  void ShowPressed(int row);
};

}  // namespace Quillmere
