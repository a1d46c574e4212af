#pragma once
#include "explore/TriggeredGear.h"

namespace Quillmere {

enum class ExitType { ToNextLevel = 0, ToLastLevel = 1 };
enum class SealType { ReturnExit = 0, Boss = 1 };

// A staircase ("exit" to the next floor, "return" to the floor below), sealed or open as
// the floor builder decides after the event layer is placed.
class Exit : public TriggeredGear {
  ENGINE_COMPONENT(Exit)

 public:
  int direction = 0;
  engine::Handle<engine::GameObject> sealAnimReturn;
  engine::Handle<engine::GameObject> sealAnimBoss;
  bool isOpen = false;
  ExitType exitType = ExitType::ToNextLevel;

  void SetUpExitType(ExitType type) { exitType = type; }
  void SealExit(SealType sealType);
  void OpenSeal();

  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  // Lifts the seal.
  void ChangeStatus() override { OpenSeal(); }

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
