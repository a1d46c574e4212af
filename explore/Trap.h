#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "explore/TriggeredGear.h"

namespace Quillmere {

enum class TrapType { Thorn = 0, Fire = 1, Poison = 2 };

// A thorn, fire or poison trap ("thornTrap", "fireTrap", "poisonTrap", one template). The
// player walks over it without stopping; the contact springs it: a thorn trap hurts once
// by 50, a fire trap 50 and a poison trap 100 at 1, 2 and 3 s, a new contact restarting
// the count. Hurt that kills ends the ticks. Armed at every build until a switch or the
// switch item disarms it; nothing of it is recorded.
class Trap : public TriggeredGear {
  ENGINE_COMPONENT(Trap)

 public:
  static constexpr int kThornHurt = 50;
  static constexpr int kFireHurt = 50;
  static constexpr int kPoisonHurt = 100;
  static constexpr int kTicks = 3;

  std::shared_ptr<engine::Sprite> thornTrapOnSprite;
  std::shared_ptr<engine::Sprite> thornTrapOffSprite;
  std::shared_ptr<engine::Sprite> fireTrapSprite;
  std::shared_ptr<engine::Sprite> poisonTrapSprite;
  TrapType trapType = TrapType::Thorn;

  void AddToPool(InstancePool* pool) override;
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  bool IsPlayerNeedToStopWhenEntered() override { return false; }
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
  void ChangeStatus() override { SetTrapOff(); }
  // The trap no longer fires.
  void SetTrapOff();
  // A fire or poison count is running on the player.
  bool IsHurting() const { return hurtRoutine_.IsRunning(); }
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  void Reflect(engine::FieldVisitor& f) override;

 private:
  // The fire or poison ticks on the player, with their effect.
  engine::Routine Hurting(BattlePlayerController* bp, std::string effectName, int hurt);
  engine::Routine ThornBack();
  // One hurt on the player, not reduced by armour; false when it killed.
  static bool HurtPlayer(BattlePlayerController* bp, int hurt);

  engine::RoutineHandle hurtRoutine_;
};

}  // namespace Quillmere
