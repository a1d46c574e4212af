#pragma once
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "explore/MapEvent.h"
#include "foundation/CallBack.h"

namespace Quillmere {

class BattleMonsterController;

// Base of the walking map events (monsters and non-player characters): they wander one
// cell at a time while the player is within movableDistance, and keep the floor builder's
// walk codes and walker flags exact: a step frees its origin (code 1, flag 0) and takes
// its destination (code 5, flag 1) when it starts. The driver stops and restarts them
// around panels, fights and floor changes.
class MapWalkableEvent : public MapEvent {
 public:
  bool canMove = true;
  bool isInAutoWalk = false;
  bool isTriggered = false;
  bool isInMoving = false;
  engine::Vector3 moveOrigin{};
  engine::Vector3 moveDestination{};
  int movableDistance = 10;

  // The fight controller on the same object, looked up on first use.
  BattleMonsterController* baCtr();

  // Also binds the fight controller to the walker's agent and collider.
  void Awake() override;
  void SetSortingOrder(int order) override;
  // Stops, frees the walker's cell and flag, then goes back to the pool.
  void AddToPool(InstancePool* pool) override;

  virtual void ResetWhenDie() = 0;
  virtual void WalkToPosition(engine::Vector3 position, CallBack cb, bool showAlertArea) = 0;
  virtual void RunToPosition(engine::Vector3 position, CallBack cb, int layerOrder) = 0;
  virtual void QuitFightAndDelayMove(int delay) = 0;

  void StartMove();
  void StopMoveAtEndOfCurrentMove();
  void StopMoveImmidiately();
  engine::Routine AutoWalk();
  void Walk(CallBack callBack);
  engine::Routine MoveTo(engine::Vector3 position, float timeScale, CallBack cb);
  bool CheckCanWalk();
  bool IsPositionCanWalk(int posX, int posY);
  engine::Vector3 GetRandomPositionAround(engine::Vector3 position);
  void RefreshWalkableInfoWhenStartMove();
  void RefreshWalkableInfoWhenTriggeredInMoving();
  void RefreshWalkableInfoWhenQuit(bool walkableEventDie);

  void Reflect(engine::FieldVisitor& f) override;

 protected:
  // Puts the walker on its cell: origin and destination both there, the cell given the
  // walk code and the walker flag.
  void SetUpWalkerAt(engine::Vector3 cell, int walkCode);
  // Frees the cell the walker holds (its destination), as when it leaves the floor.
  void FreeWalkerCell();
  // The standard step: moveOrigin/moveDestination set, the grid refreshed, then the move.
  void StepTo(engine::Vector3 position, float timeScale, CallBack cb);
  void StartMoveRoutine(engine::Vector3 position, float timeScale, CallBack cb);
  void StopAllMoving();
  float DistanceToPlayer() const;

  engine::RoutineHandle moveCoroutine;
  engine::RoutineHandle autoWalkCoroutine;
  engine::RoutineHandle delayMoveCoroutine;

 private:
  engine::Handle<BattleMonsterController> mBaCtr;
};

}  // namespace Quillmere
