/*
 * Steps a non-player character with the base's StepTo for both walking and running, so the alert
 * and layer arguments have no effect.
 */
#include "explore/MapNPC.h"

namespace Quillmere {

void MapNPC::InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) {
  (void)mapIndex;
  PlaceOnTile(attachedInfo);
  SetUpWalkerAt({attachedInfo.position.x, attachedInfo.position.y, 0}, 0);
  isTriggered = false;
  isInAutoWalk = false;
  isInMoving = false;
}

void MapNPC::WalkToPosition(engine::Vector3 position, CallBack cb, bool showAlertArea) {
  (void)showAlertArea;
  StepTo(position, 1, std::move(cb));
}

void MapNPC::RunToPosition(engine::Vector3 position, CallBack cb, int layerOrder) {
  (void)layerOrder;
  StepTo(position, 1, std::move(cb));
}

void MapNPC::QuitFightAndDelayMove(int delay) {
  StopMoveImmidiately();
  // Cleared before StartMove, which refuses to start a wander while isTriggered is set; the
  // restart is immediate whatever delay is passed.
  isTriggered = false;
  (void)delay;
  StartMove();
}

void MapNPC::Reflect(engine::FieldVisitor& f) {
  MapWalkableEvent::Reflect(f);
  f("npcId", npcId);
}

}  // namespace Quillmere
