/*
 * Moves a figure over the floor grid one cell at a time. StartMove launches AutoWalk, which stands
 * for a random time, then has Walk pick a neighbouring cell and pass it to the subclass's
 * WalkToPosition; a subclass can use StepTo there to record both cells, update the grid and run
 * MoveTo. isInMoving ties the two routines together: AutoWalk waits while it is set and MoveTo
 * clears it on arrival. The refresh methods read moveOrigin and moveDestination, so both must be
 * set before the grid is updated.
 */
#include "explore/MapWalkableEvent.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "explore/ExploreManager.h"
#include "explore/NewMapGenerator.h"
#include "foundation/CommonData.h"
#include "foundation/Rounding.h"
#include "model/Agent.h"

namespace Quillmere {

namespace {

NewMapGenerator* Generator() {
  ExploreManager* em = ExploreManager::Instance();
  return em ? em->newMapGenerator.Get() : nullptr;
}

// Allows a drift of 0.1 on each axis: x = 3.08 counts as centred, x = 3.2 as between cells.
bool OnCellCentre(engine::Vector3 p) {
  return std::fabs(p.x - std::nearbyint(p.x)) <= 0.1f && std::fabs(p.y - std::nearbyint(p.y)) <= 0.1f;
}

engine::Vector3 CellOf(engine::Vector3 p) {
  return {static_cast<float>(RoundToInt(p.x)), static_cast<float>(RoundToInt(p.y)), p.z};
}

}  // namespace

BattleMonsterController* MapWalkableEvent::baCtr() {
  // A failed lookup is not remembered, so the next call tries again; callers have to handle null.
  if (!mBaCtr) mBaCtr = GetComponent<BattleMonsterController>();
  return mBaCtr.Get();
}

void MapWalkableEvent::Awake() {
  MapEvent::Awake();
  if (BattleMonsterController* c = baCtr()) {
    if (!c->agent) c->agent = GetComponent<Agent>();
    if (!c->boxCollider) c->boxCollider = bc2d;
  }
  // The current properties (the walking pace among them) from the template's base values.
  if (Agent* agent = GetComponent<Agent>()) agent->ResetBattleAgentProperties(true);
}

void MapWalkableEvent::AddToPool(InstancePool* pool) {
  // Routines end first so that no running step can move the object once its cell is released.
  StopAllMoving();
  FreeWalkerCell();
  isTriggered = false;
  ReturnToPool(pool);
}

void MapWalkableEvent::SetSortingOrder(int order) {
  if (BattleMonsterController* c = baCtr()) c->SetSortingOrder(order);
  MapEvent::SetSortingOrder(order);
}

float MapWalkableEvent::DistanceToPlayer() const {
  ExploreManager* em = ExploreManager::Instance();
  // Without a player the distance is 0, which the range checks read as near, so the walker may
  // still wander.
  if (!em || !em->battlePlayerCtr) return 0;
  engine::Vector3 a = em->battlePlayerCtr->transform()->position(), b = transform()->position();
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void MapWalkableEvent::StartMove() {
  BattleMonsterController* ctr = baCtr();
  if (DistanceToPlayer() > static_cast<float>(movableDistance)) {
    if (ctr) ctr->KillRoleAnim();
    isInMoving = false;
    isInAutoWalk = false;
    return;
  }
  // A walker that may not move still gets its idle animation, but only when no other animation is
  // playing that this would cut off.
  if (!canMove) {
    if (ctr && !ctr->isIdle && !ctr->IsInAnimPlaying()) ctr->PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
    return;
  }
  if (isInAutoWalk || isTriggered) return;
  // One wander at a time: a wander left running when the walker fell out of range ends here.
  engine::StopRoutine(autoWalkCoroutine);
  autoWalkCoroutine = engine::StartRoutine(this, AutoWalk());
}

// Loops until it is stopped from outside or by the arrival callback below. Standing time counts
// only after the current step has ended, so each pause is a full 2 to 4 seconds.
engine::Routine MapWalkableEvent::AutoWalk() {
  BattleMonsterController* ctr = baCtr();
  if (ctr && !ctr->isIdle) ctr->PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
  isInAutoWalk = true;
  // A walker stopped in the middle of a step first goes on to the cell it holds.
  if (!isInMoving && !OnCellCentre(transform()->position())) StartMoveRoutine(moveDestination, 1, nullptr);
  float standTime = engine::Random::Range(2.f, 4.f);
  float timer = 0;
  for (;;) {
    while (isInMoving) co_await engine::NextFrame();
    while (timer < standTime) {
      co_await engine::NextFrame();
      timer += engine::Time::deltaTime();
    }
    if (CheckCanWalk()) {
      // Set before the step is requested, so the wait at the top of the loop holds until MoveTo
      // clears it.
      isInMoving = true;
      engine::Handle<MapWalkableEvent> self(this);
      // Runs on arrival. If the player is now farther than movableDistance, the wander ends here,
      // on a whole cell, and a later StartMove can begin a new one. The handle covers a walker
      // destroyed during the step.
      Walk([self] {
        if (!self || self->DistanceToPlayer() <= static_cast<float>(self->movableDistance)) return;
        if (BattleMonsterController* c = self->baCtr()) c->KillRoleAnim();
        self->isInAutoWalk = false;
        engine::StopRoutine(self->autoWalkCoroutine);
      });
    }
    standTime = engine::Random::Range(2.f, 4.f);
    timer = 0;
  }
}

// Tries up to 100 random neighbours and takes the first free one. If none is found it "walks" to
// where it stands, so the callback still gets passed on.
void MapWalkableEvent::Walk(CallBack callBack) {
  engine::Vector3 here = transform()->position();
  NewMapGenerator* gen = Generator();
  for (int i = 0; i < 100; ++i) {
    engine::Vector3 target = GetRandomPositionAround(here);
    float dx = target.x - here.x, dy = target.y - here.y;
    // A real neighbour is about one cell away, so a shorter distance means GetRandomPositionAround
    // gave back the position itself; the walker then spends this turn in place.
    if (std::sqrt(dx * dx + dy * dy) < 0.9f) {
      WalkToPosition(target, std::move(callBack), true);
      return;
    }
    int x = RoundToInt(target.x), y = RoundToInt(target.y);
    if (gen && gen->IsInMap(x, y) && gen->mapWalkableInfoArray[x][y] == 1 && gen->mapWalkableEventInfoArray[x][y] == 0) {
      WalkToPosition(target, std::move(callBack), true);
      return;
    }
  }
  WalkToPosition(here, std::move(callBack), true);
}

// Moves at constant speed and calls cb after the final position is set but before isInMoving is
// cleared. A zero distance skips the loop and arrives at once.
engine::Routine MapWalkableEvent::MoveTo(engine::Vector3 position, float timeScale, CallBack cb) {
  isInMoving = true;
  engine::Vector3 start = transform()->position();
  // The walker draws in the lower of the two rows while it moves (in front of the row it
  // steps down into), and in its new row once there; the arrival step may then set its own.
  SetSortingOrder(std::max(-RoundToInt(start.y), -RoundToInt(position.y)));
  float dx = position.x - start.x, dy = position.y - start.y;
  float distance = std::sqrt(dx * dx + dy * dy);
  BattleMonsterController* ctr = baCtr();
  // moveDuration is the time for one cell: at 0.5, a step of length 1 with timeScale 1 takes 0.5
  // s, and half a cell takes 0.25 s.
  float duration = (ctr ? ctr->moveDuration() : 0) * distance * timeScale;
  if (duration > 0) {
    engine::Vector3 velocity{dx / duration, dy / duration, 0};
    float elapsed = 0;
    while (elapsed < duration) {
      float dt = engine::Time::deltaTime();
      engine::Vector3 p = transform()->position();
      transform()->SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
      elapsed += dt;
      co_await engine::NextFrame();
    }
  }
  // The last frame usually overshoots a little, so the exact target is set to keep the error from
  // building up over many steps.
  transform()->SetPosition(position);
  SetSortingOrder(-RoundToInt(position.y));
  if (cb) cb();
  isInMoving = false;
}

// Tests the four neighbours first, so a walker that is boxed in keeps standing instead of using up
// Walk's tries.
bool MapWalkableEvent::CheckCanWalk() {
  engine::Vector3 p = transform()->position();
  int x = RoundToInt(p.x), y = RoundToInt(p.y);
  return IsPositionCanWalk(x, y + 1) || IsPositionCanWalk(x, y - 1) || IsPositionCanWalk(x - 1, y) ||
         IsPositionCanWalk(x + 1, y);
}

bool MapWalkableEvent::IsPositionCanWalk(int posX, int posY) {
  NewMapGenerator* gen = Generator();
  // Row 0 and column 0 are excluded as well as everything past the far edge: with 10 columns, x
  // may be 1 to 9. GetRandomPositionAround keeps to the same limits.
  if (!gen || posX <= 0 || posX >= gen->columns || posY <= 0 || posY >= gen->rows) return false;
  return gen->mapWalkableInfoArray[posX][posY] == 1 && gen->mapWalkableEventInfoArray[posX][posY] == 0;
}

engine::Vector3 MapWalkableEvent::GetRandomPositionAround(engine::Vector3 position) {
  NewMapGenerator* gen = Generator();
  // Off centre there is no clear neighbour, so the position comes back unchanged, as it does below
  // when the drawn direction leaves the limits; Walk treats both as staying.
  if (!gen || !OnCellCentre(position)) return position;
  engine::Vector3 cell = CellOf(position);
  switch (engine::Random::Range(0, 4)) {
    case 0: return cell.y + 1 < gen->rows ? engine::Vector3{cell.x, cell.y + 1, position.z} : position;
    case 1: return cell.y - 1 >= 1 ? engine::Vector3{cell.x, cell.y - 1, position.z} : position;
    case 2: return cell.x - 1 >= 1 ? engine::Vector3{cell.x - 1, cell.y, position.z} : position;
    default: return cell.x + 1 < gen->columns ? engine::Vector3{cell.x + 1, cell.y, position.z} : position;
  }
}

void MapWalkableEvent::RefreshWalkableInfoWhenStartMove() {
  NewMapGenerator* gen = Generator();
  if (!gen) return;
  // The origin is freed before the destination is taken. When both are the same cell, as in a step
  // in place, the reverse order would leave an occupied cell marked free.
  gen->SetWalkerCell(moveOrigin, 1, 0);
  gen->SetWalkerCell(moveDestination, 5, 1);
}

// Only the destination needs freeing, because the origin was freed when the step began. Callers
// check isInMoving first, so this has to come before StopMoveImmidiately, which clears that flag.
void MapWalkableEvent::RefreshWalkableInfoWhenTriggeredInMoving() {
  if (NewMapGenerator* gen = Generator()) gen->SetWalkerCell(moveDestination, 1, 0);
}

void MapWalkableEvent::RefreshWalkableInfoWhenQuit(bool walkableEventDie) {
  NewMapGenerator* gen = Generator();
  if (!gen) return;
  // A dead walker holds no cell, so both ends of its last step are released.
  if (walkableEventDie) {
    gen->SetWalkerCell(moveOrigin, 1, 0);
    gen->SetWalkerCell(moveDestination, 1, 0);
  } else if (RoundToInt(moveOrigin.x) != RoundToInt(moveDestination.x) &&
             RoundToInt(moveOrigin.y) != RoundToInt(moveDestination.y)) {
    gen->SetWalkerCell(moveOrigin, 1, 0);
  }
}

// Leaves moveCoroutine alone, so a step under way still reaches its cell and runs its callback;
// only the wander that would start another step ends.
void MapWalkableEvent::StopMoveAtEndOfCurrentMove() {
  engine::StopRoutine(autoWalkCoroutine);
  engine::StopRoutine(delayMoveCoroutine);
  isInAutoWalk = false;
  if (DistanceToPlayer() > static_cast<float>(movableDistance))
    if (BattleMonsterController* c = baCtr()) c->KillRoleAnim();
}

// Can leave the walker between two cells. The next AutoWalk notices this and first finishes the
// way to moveDestination.
void MapWalkableEvent::StopMoveImmidiately() {
  StopAllMoving();
  BattleMonsterController* c = baCtr();
  if (c && !c->isIdle) c->PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
}

// Does not touch the grid: the walker still holds moveDestination, and the callback of an
// interrupted step is not called.
void MapWalkableEvent::StopAllMoving() {
  engine::StopRoutine(moveCoroutine);
  engine::StopRoutine(autoWalkCoroutine);
  engine::StopRoutine(delayMoveCoroutine);
  isInAutoWalk = false;
  isInMoving = false;
}

void MapWalkableEvent::SetUpWalkerAt(engine::Vector3 cell, int walkCode) {
  transform()->SetPosition(cell);
  moveOrigin = cell;
  moveDestination = cell;
  if (NewMapGenerator* gen = Generator()) gen->SetWalkerCell(cell, walkCode, 1);
}

void MapWalkableEvent::FreeWalkerCell() {
  NewMapGenerator* gen = Generator();
  if (!gen) return;
  gen->SetWalkerCell(moveDestination, 1, 0);
  if (isInMoving) gen->SetWalkerCell(moveOrigin, 1, 0);
}

// The grid gets whole cells while the walker goes to the exact position, so a target between two
// cells still marks one whole cell. The origin comes from where the walker stands now, not from
// the previous destination.
void MapWalkableEvent::StepTo(engine::Vector3 position, float timeScale, CallBack cb) {
  moveOrigin = CellOf(transform()->position());
  moveDestination = CellOf(position);
  RefreshWalkableInfoWhenStartMove();
  StartMoveRoutine(position, timeScale, std::move(cb));
}

void MapWalkableEvent::StartMoveRoutine(engine::Vector3 position, float timeScale, CallBack cb) {
  // Two steps at once would both push the position, so the earlier one is dropped along with its
  // callback.
  engine::StopRoutine(moveCoroutine);
  moveCoroutine = engine::StartRoutine(this, MoveTo(position, timeScale, std::move(cb)));
}

void MapWalkableEvent::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("canMove", canMove);
  f("movableDistance", movableDistance);
}

}  // namespace Quillmere
