#pragma once
#include "explore/TriggeredGear.h"

namespace Quillmere {

enum class ExitType { ToNextLevel = 0, ToLastLevel = 1 };
enum class SealType { ReturnExit = 0, Boss = 1 };

// A staircase: "exit" to the next floor, which opens the travel query unless a seal lies
// on it, and "return" to the floor below, which is always refused. The floor builder seals
// or opens it after the event layer is placed; a switch or a defeated boss paired with its
// cell lifts the seal for the rest of the floor's life.
class Exit : public TriggeredGear {
  ENGINE_COMPONENT(Exit)

 public:
  int direction = 0;
  engine::Handle<engine::GameObject> sealAnimReturn;
  engine::Handle<engine::GameObject> sealAnimBoss;
  bool isOpen = false;
  ExitType exitType = ExitType::ToNextLevel;

  // Before set-up: the return exit shows its seal.
  void SetUpExitType(ExitType type);
  void SealExit(SealType sealType);
  void OpenSeal();

  void AddToPool(InstancePool* pool) override { ReturnToPool(pool); }
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
  // Lifts the seal.
  void ChangeStatus() override;

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
