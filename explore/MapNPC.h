#pragma once
#include "explore/MapWalkableEvent.h"
#include "model/VyrNPC.h"

namespace Quillmere {

// A non-player character standing or wandering on the floor ("npc"); its visit comes
// with the characters' own rules.
class MapNPC : public MapWalkableEvent {
  ENGINE_COMPONENT(MapNPC)

 public:
  int npcId = 0;
  VyrNPC npc;

  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void ResetWhenDie() override { StopAllMoving(); }
  void WalkToPosition(engine::Vector3 position, CallBack cb, bool showAlertArea) override;
  void RunToPosition(engine::Vector3 position, CallBack cb, int layerOrder) override;
  void QuitFightAndDelayMove(int delay) override;

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
