#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "explore/TriggeredGear.h"

namespace Quillmere {

enum class TrapType { Thorn = 0, Fire = 1, Poison = 2 };

// A thorn, fire or poison trap ("thornTrap", "fireTrap", "poisonTrap", one template); the
// player walks over it without stopping.
class Trap : public TriggeredGear {
  ENGINE_COMPONENT(Trap)

 public:
  std::shared_ptr<engine::Sprite> thornTrapOnSprite;
  std::shared_ptr<engine::Sprite> thornTrapOffSprite;
  std::shared_ptr<engine::Sprite> fireTrapSprite;
  std::shared_ptr<engine::Sprite> poisonTrapSprite;
  TrapType trapType = TrapType::Thorn;

  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  bool IsPlayerNeedToStopWhenEntered() override { return false; }
  void ChangeStatus() override { SetTrapOff(); }
  // The trap no longer fires.
  void SetTrapOff();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
