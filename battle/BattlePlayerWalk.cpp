// The walking half of the player's fight controller: grid paths walked one tile tween at a
// time, facing, the mini-map, stealth steps and the map event on the last cell.
#include <algorithm>
#include <cmath>

#include "battle/BattlePlayerController.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TweenShortcuts.h"
#include "explore/ExploreManager.h"
#include "explore/MapEvent.h"
#include "explore/NavigationHelper.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/MyTool.h"
#include "foundation/Rounding.h"
#include "model/Player.h"

namespace Quillmere {

// Starts a walk to destination and returns whether a path was found. The path begins at
// singleMoveEndPos, the cell the running step ends on, so a new order given in mid-step joins on
// without a jump. Refused while refuseNewPath is set and during a fight or an event.
bool BattlePlayerController::MoveToPosition(engine::Vector3 destination,
                                            const std::vector<std::vector<int>>& mapWalkableInfoArray) {
  if (refuseNewPath) return false;
  SetColliderEnabled(true);
  if (isInFight || isInEvent || !navHelper) return false;
  pathPosList = navHelper->FindPath(singleMoveEndPos, destination, mapWalkableInfoArray);
  // A second order given before the running step ends replaces the first: its waiting routine is
  // stopped, so only one routine can start the new path.
  engine::StopRoutine(pathWait_);
  pathWait_ = {};
  moveDestination = destination;
  if (!pathPosList.empty()) {
    pathWait_ = engine::StartRoutine(this, PathWait());
    return true;
  }
  // With no path the running step still finishes, and its end becomes the destination. The step's
  // handler is swapped for one that goes idle instead of looking for a next node.
  moveDestination = singleMoveEndPos;
  if (inSingleMoving && moveTweener) {
    engine::Handle<BattlePlayerController> self(this);
    moveTweener->OnComplete([self] {
      if (self) self->OnNoPathStepEnd();
    });
  }
  engine::Log::Info("无有效路径");
  return false;
}

engine::Routine BattlePlayerController::PathWait() {
  // The running step belongs to the old path. Its usual end, OnStepEnd, would erase the first node
  // of the new list, so a handler that leaves the list alone takes its place.
  if (inSingleMoving && moveTweener) {
    engine::Handle<BattlePlayerController> self(this);
    moveTweener->OnComplete([self] {
      if (self) self->OnReplacedStepEnd();
    });
  }
  co_await engine::WaitUntil([this] { return !inSingleMoving; });
  // The handle is cleared before walking on, because MoveToNextPosition can reach StopMoveAndWait,
  // which would otherwise stop the very routine it is running in.
  pathWait_ = {};
  MoveToNextPosition();
}

// More than a test: on arrival it also lifts refuseNewPath, so that new orders are accepted again.
bool BattlePlayerController::ArriveEndPoint() {
  if (!MyTool::ApproximatelySamePosition2D(transform()->position(), moveDestination)) return false;
  refuseNewPath = false;
  return true;
}

void BattlePlayerController::EndWalk() {
  if (!moveEndCallBack) return;
  // The callback is moved out and the member cleared before the call, so the callback can start
  // another walk with its own callback without losing it, and none runs twice.
  CallBack cb = std::move(moveEndCallBack);
  moveEndCallBack = nullptr;
  refuseNewPath = false;
  cb();
}

namespace {

bool Near(engine::Vector3 a, engine::Vector3 b) { return std::fabs(a.x - b.x) < 0.1f && std::fabs(a.y - b.y) < 0.1f; }

bool StrictlyBetween(float v, float a, float b) { return (a < v && v < b) || (b < v && v < a); }

}  // namespace

void BattlePlayerController::Show(engine::GameObject* model) {
  ActiveBattlePlayer(model == playerForward.Get(), model == playerBackWard.Get(), model == playerSide.Get());
}

// Turns the figure towards a node in the same column or row and returns whether the walk animation
// must be started: after idling, on a change of model or on a change of mirroring. From (3,5) to
// (3,4) the columns match and the node is lower, so the front model shows and towards becomes
// Down.
bool BattlePlayerController::FaceNode(engine::Vector3 node) {
  const engine::Vector3 pos = transform()->position();
  engine::GameObject* before = modelActive.Get();
  engine::Armature* side = playerSide ? playerSide->GetComponent<engine::Armature>() : nullptr;
  const bool mirroredBefore = side && side->flipX;
  if (RoundToInt(node.x) == RoundToInt(pos.x)) {
    const bool below = node.y < pos.y;
    // Show comes before towards is set, since ActiveBattlePlayer compares the new model with the
    // old direction to decide whether to stop the animation.
    Show(below ? playerForward.Get() : playerBackWard.Get());
    towards = below ? MyTowards::Down : MyTowards::Up;
  } else if (RoundToInt(node.y) == RoundToInt(pos.y)) {
    Show(playerSide.Get());
    const bool left = node.x < pos.x;
    if (side) side->flipX = left;
    towards = left ? MyTowards::Left : MyTowards::Right;
  }
  const bool mirroredAfter = side && side->flipX;
  return isIdle || before != modelActive.Get() || mirroredBefore != mirroredAfter;
}

// Looks for a map event on the path's last cell, enters it, and returns whether the player must
// stop short of it. The line runs from halfway to the cell's centre: from (3,5) to (3,4) it covers
// (3,4.5) to (3,4), leaving out what lies nearer the player.
bool BattlePlayerController::CastOntoLastCell(engine::Vector3 node) {
  const engine::Vector3 pos = transform()->position();
  engine::Vector2 from{(pos.x + node.x) / 2, (pos.y + node.y) / 2};
  // The player's own collider is no map event: it is left out of the cast.
  const bool ownOn = boxCollider && boxCollider->enabled();
  if (ownOn) boxCollider->SetEnabled(false);
  engine::RaycastHit2D hit =
      engine::Physics2D::Linecast(from, {node.x, node.y}, collosionLayer & ~(1 << MapEvent::kIgnoreLineCastLayer));
  if (ownOn) boxCollider->SetEnabled(true);
  MapEvent* event = hit ? hit.collider->GetComponent<MapEvent>() : nullptr;
  if (!event) return false;
  engine::Handle<MapEvent> eventHandle(event);
  // Asked before the event is entered, because entering may destroy it; the handle is checked for
  // the same reason.
  const bool stop = event->IsPlayerNeedToStopWhenEntered();
  if (stop) StopMoveAndWait();
  if (ExploreManager* em = exploreManager()) em->currentEnteredMapEvent = event;
  isInEvent = true;
  if (eventHandle) event->EnterMapEvent(this);
  return stop;
}

// Takes the next decision of a walk: end it on arrival, drop a node already passed, enter an event
// on the last cell, or start one step. Each step's end calls it again until the path is empty.
void BattlePlayerController::MoveToNextPosition() {
  // The collider stays off while stealth steps remain, and comes back with the first decision
  // after the count reaches 0.
  SetColliderEnabled(mFadeStepsLeft == 0);
  bool needWalkAnim = false;
  bool stopped = false;
  if (!pathPosList.empty()) {
    if (ArriveEndPoint()) {
      EndWalk();
      engine::Armature* a = armatureCom();
      if (!a || a->lastAnimationName() != CommonData::roleIdleAnimName) PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
      return;
    }
    const engine::Vector3 pos = transform()->position();
    const engine::Vector3 n0 = pathPosList[0];
    // A node is dropped when the player stands on it or is already between it and the next one. At
    // (2.5,4) with nodes (2,4) and (3,4), the first is skipped, so the figure doesn't turn back
    // before going on.
    bool skip = Near(pos, n0);
    if (!skip && pathPosList.size() >= 2) {
      const engine::Vector3 n1 = pathPosList[1];
      const int row = RoundToInt(pos.y), column = RoundToInt(pos.x);
      skip = (StrictlyBetween(pos.x, n0.x, n1.x) && RoundToInt(n0.y) == row && RoundToInt(n1.y) == row) ||
             (StrictlyBetween(pos.y, n0.y, n1.y) && RoundToInt(n0.x) == column && RoundToInt(n1.x) == column);
    }
    if (skip) {
      pathPosList.erase(pathPosList.begin());
      MoveToNextPosition();
      return;
    }
    needWalkAnim = FaceNode(n0);
    if (pathPosList.size() == 1) {
      engine::Handle<BattlePlayerController> self(this);
      stopped = CastOntoLastCell(n0);
      // Entering the event may destroy this controller, so no member is touched until the handle
      // is checked.
      if (!self) return;
    }
  }
  if (!stopped) {
    if (!pathPosList.empty() && !ArriveEndPoint()) {
      PlaySound(CommonData::footstepAudioName);
      // Set before the step starts, as a path requested during the step is searched from here.
      singleMoveEndPos = pathPosList[0];
      if (needWalkAnim) PlayRoleAnim(CommonData::roleWalkAnimName, 0, nullptr);
      StartStep(pathPosList[0]);
      return;
    }
    if (moveTweener && moveTweener->IsActive() && !moveTweener->IsComplete()) moveTweener->Kill(true);
    if (!isIdle) PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
  }
  EndWalk();
}

void BattlePlayerController::StartStep(engine::Vector3 target) {
  // Time follows distance, so the speed is even: with a moveDuration of 0.3, a whole tile takes
  // 0.3 s and a remaining half tile 0.15 s.
  const float duration = (target - transform()->position()).magnitude() * moveDuration();
  inSingleMoving = true;
  // A step down draws in its lower row from the start, so the figure passes in front of
  // that row rather than under it; the step's end sets the row it ends on.
  SetSortingOrder(std::max(-RoundToInt(transform()->position().y), -RoundToInt(target.y)));
  engine::Handle<BattlePlayerController> self(this);
  moveTweener = engine::DoMove(transform(), target, duration);
  moveTweener->SetEase(engine::Ease::Linear);
  moveTweener->OnComplete([self, target] {
    if (self) self->OnStepEnd(target);
  });
}

// Moves the player's mark, clears the mask around it and refreshes the display; each part is
// skipped when its object is absent.
void BattlePlayerController::UpdateMiniMap(engine::Vector3 pos) {
  ExploreManager* em = exploreManager();
  if (!em) return;
  if (NewMapGenerator* gen = em->newMapGenerator.Get()) {
    if (gen->miniMapPlayer) gen->miniMapPlayer->transform()->SetLocalPosition(pos);
    gen->ClearMiniMapMaskAround(pos, true);
    gen->MiniMapCameraLatelySleep();
  }
  if (em->expUICtr) em->expUICtr->UpdateMiniMapDisplay(pos);
}

void BattlePlayerController::LowerStealthCount() {
  if (mFadeStepsLeft > 0) SetFadeStepsLeft(mFadeStepsLeft - 1);
}

// The map's walkers move on only when the step has led into neither an event nor a fight.
void BattlePlayerController::RestartWalkersWhenFree() {
  if (isInEvent || isInFight) return;
  if (ExploreManager* em = exploreManager()) em->MapWalkableEventsStartAction();
}

// The normal end of a step. inSingleMoving is cleared before MoveToNextPosition, which sets it
// again if another step follows; clearing it later would mark the new step as finished.
void BattlePlayerController::OnStepEnd(engine::Vector3 target) {
  UpdateMiniMap(target);
  needPosFix = false;
  LowerStealthCount();
  inSingleMoving = false;
  SetSortingOrder(-RoundToInt(transform()->position().y));
  // The list is empty here when DropPath ran during the step; then the walk simply ends on this
  // tile.
  if (!pathPosList.empty()) {
    pathPosList.erase(pathPosList.begin());
    RestartWalkersWhenFree();
    MoveToNextPosition();
  }
  RestartWalkersWhenFree();
}

// The end of a step whose path was replaced. The tile still counts for stealth and the mini-map,
// but no node is erased. Clearing inSingleMoving is what lets PathWait go on.
void BattlePlayerController::OnReplacedStepEnd() {
  UpdateMiniMap(transform()->position());
  LowerStealthCount();
  SetSortingOrder(-RoundToInt(transform()->position().y));
  inSingleMoving = false;
  RestartWalkersWhenFree();
}

void BattlePlayerController::OnNoPathStepEnd() {
  LowerStealthCount();
  inSingleMoving = false;
  PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
  SetSortingOrder(-RoundToInt(transform()->position().y));
}

// Forgets the nodes ahead but leaves the running tween alone, so the figure still reaches the end
// of its tile.
void BattlePlayerController::DropPath() {
  engine::StopRoutine(pathWait_);
  pathWait_ = {};
  pathPosList.clear();
  moveDestination = singleMoveEndPos;
}

// New paths are refused from here until StopAtEndOfStep has run the callback and settled the
// figure.
void BattlePlayerController::StopMoveAtEndOfCurrentStep(CallBack callBack) {
  DropPath();
  refuseNewPath = true;
  engine::StartRoutine(this, StopAtEndOfStep(std::move(callBack)));
}

// The running step (if any) finishes with its own end, which counts its tile; a stop
// while standing still counts none.
engine::Routine BattlePlayerController::StopAtEndOfStep(CallBack callBack) {
  if (!inSingleMoving)
    co_await engine::NextFrame();
  else
    co_await engine::WaitUntil([this] { return !inSingleMoving; });
  if (callBack) callBack();
  inSingleMoving = false;
  SetSortingOrder(-RoundToInt(transform()->position().y));
  // A fight that has taken over the body keeps its animation: "wait" would end its attacks.
  engine::Armature* a = armatureCom();
  const bool fightAnim = isInFight && a && a->lastAnimationName() != CommonData::roleWalkAnimName &&
                         a->lastAnimationName() != CommonData::roleIdleAnimName;
  if (!fightAnim) PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
  refuseNewPath = false;
}

// Stops at once, even between tiles. The figure stays where it is, but navigation takes the
// nearest cell: halted at (3.4,5), the next path starts from (3,5).
void BattlePlayerController::StopMoveAndWait() {
  engine::StopRoutine(pathWait_);
  pathWait_ = {};
  if (moveTweener) moveTweener->Kill(false);
  inSingleMoving = false;
  if (!isIdle) PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
  engine::Vector3 pos = transform()->position();
  singleMoveEndPos = {static_cast<float>(RoundToInt(pos.x)), static_cast<float>(RoundToInt(pos.y)), 0};
  moveDestination = singleMoveEndPos;
}

void BattlePlayerController::ForceMoveToAndStopWhenEnconterWithMapEvent(engine::Vector3 pos, CallBack callBack) {
  engine::StopRoutine(pathWait_);
  pathWait_ = {};
  ExploreManager* em = exploreManager();
  if (em && em->newMapGenerator) MoveToPosition(pos, em->newMapGenerator->mapWalkableInfoArray);
  // Set after MoveToPosition, which would refuse its own request otherwise. The walk then can't be
  // redirected until it arrives or EndWalk runs the callback.
  refuseNewPath = true;
  moveEndCallBack = std::move(callBack);
}

// Shows one of the three models and makes it the active one. If its direction differs from
// towards, the old animation is stopped and isIdle cleared, so that a following idle request is
// played on the new model.
void BattlePlayerController::ActiveBattlePlayer(bool forward, bool backward, bool side) {
  const bool mismatch = (forward && towards != MyTowards::Down) || (backward && towards != MyTowards::Up) ||
                        (side && towards != MyTowards::Left && towards != MyTowards::Right);
  if (mismatch && modelActive && modelActive->activeSelf()) {
    if (engine::Armature* a = armatureCom()) a->Stop();
    isIdle = false;
  }
  if (playerForward) playerForward->SetActive(forward);
  if (playerBackWard) playerBackWard->SetActive(backward);
  if (playerSide) playerSide->SetActive(side);
  if (forward)
    modelActive = playerForward;
  else if (backward)
    modelActive = playerBackWard;
  else if (side)
    modelActive = playerSide;
  ListenToKeyFrames(armatureCom());
}

// Sets all three models, hidden ones too, so a turn in mid-step keeps the drawing row.
void BattlePlayerController::SetSortingOrder(int order) {
  for (auto* m : {playerForward.Get(), playerBackWard.Get(), playerSide.Get()})
    if (auto* a = m ? m->GetComponent<engine::Armature>() : nullptr) a->sortingOrder = order;
}

// Left and right share the side model, and flipX mirrors it for left. towards is set last, after
// ActiveBattlePlayer has compared the old direction.
void BattlePlayerController::TowardsLeft(bool andWait) {
  ActiveBattlePlayer(false, false, true);
  if (andWait && !isIdle) PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
  if (auto* a = armatureCom()) a->flipX = true;
  towards = MyTowards::Left;
}

void BattlePlayerController::TowardsRight(bool andWait) {
  ActiveBattlePlayer(false, false, true);
  if (andWait && !isIdle) PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
  if (auto* a = armatureCom()) a->flipX = false;
  towards = MyTowards::Right;
}

void BattlePlayerController::TowardsUp(bool andWait) {
  ActiveBattlePlayer(false, true, false);
  if (andWait && !isIdle) PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
  towards = MyTowards::Up;
}

void BattlePlayerController::TowardsDown(bool andWait) {
  ActiveBattlePlayer(true, false, false);
  if (andWait && !isIdle) PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
  towards = MyTowards::Down;
}

// Sets where the next path search starts, with no walk pending; the figure itself isn't moved.
void BattlePlayerController::SetNavigationOrigin(engine::Vector3 position) {
  singleMoveEndPos = position;
  moveDestination = position;
}

}  // namespace Quillmere
