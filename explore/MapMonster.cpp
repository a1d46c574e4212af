#include "explore/MapMonster.h"

#include "explore/ExploreManager.h"
#include "explore/MapEventProperties.h"
#include "foundation/InstancePool.h"
#include "model/Item.h"

namespace Quillmere {

void MapMonster::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  oriPos = attachedInfo.position;
  PlaceOnTile(attachedInfo);
  SetUpWalkerAt({attachedInfo.position.x, attachedInfo.position.y, 0}, 5);
  canMove = MapEventProperties::Bool(attachedInfo, "canMove", false);
  pairEventPos = MapEventProperties::Cell(attachedInfo, "pairEventPos", mapHeight);
  isTriggered = false;
  isReadyToFight = false;
  isInAutoWalk = false;
  isInMoving = false;
}

void MapMonster::ResetWhenDie() { StopAllMoving(); }

void MapMonster::WalkToPosition(engine::Vector3 position, CallBack cb, bool showAlertArea) {
  (void)showAlertArea;
  StepTo(position, 1, std::move(cb));
}

void MapMonster::RunToPosition(engine::Vector3 position, CallBack cb, int layerOrder) {
  engine::Handle<MapMonster> self(this);
  StepTo(position, 1, [self, cb = std::move(cb), layerOrder] {
    if (self) self->SetSortingOrder(layerOrder);
    if (cb) cb();
  });
}

void MapMonster::QuitFightAndDelayMove(int delay) {
  StopMoveImmidiately();
  isTriggered = false;
  isReadyToFight = false;
  if (bc2d) bc2d->SetEnabled(true);
  engine::StopRoutine(delayMoveCoroutine);
  delayMoveCoroutine = engine::StartRoutine(this, [](MapMonster* self, int seconds) -> engine::Routine {
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    self->StartMove();
  }(this, delay));
}

void MapMonster::DisableAllDetect() {
  if (bc2d) bc2d->SetEnabled(false);
}

std::shared_ptr<Item> MapMonster::GenerateRewardItem() { return nullptr; }

void MapMonster::Reflect(engine::FieldVisitor& f) {
  MapWalkableEvent::Reflect(f);
  f("hasReward", hasReward);
  f("mapHeight", mapHeight);
  f("mapIndex", mapIndex);
}

}  // namespace Quillmere
