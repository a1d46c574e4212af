#include "battle/BattlePlayerController.h"

#include "battle/BattleMonsterController.h"
#include "engine/core/GameObject.h"
#include "foundation/Rounding.h"

namespace Quillmere {

void BattlePlayerController::SetFadeStepsLeft(int steps) {
  mFadeStepsLeft = steps > 0 ? steps : 0;
  if (mFadeStepsLeft == 0) SetColliderEnabled(true);
}

void BattlePlayerController::SetEnemy(BattleMonsterController* monster) { enemy = monster; }

bool BattlePlayerController::MoveToPosition(engine::Vector3 destination,
                                            const std::vector<std::vector<int>>& mapWalkableInfoArray) {
  (void)destination;
  (void)mapWalkableInfoArray;
  return false;
}

engine::Vector3 BattlePlayerController::RoundedCell() const {
  engine::Vector3 pos = transform()->position();
  return {static_cast<float>(RoundToInt(pos.x)), static_cast<float>(RoundToInt(pos.y)), 0};
}

void BattlePlayerController::StopMoveAndWait() {
  pathPosList.clear();
  singleMoveEndPos = RoundedCell();
  moveDestination = singleMoveEndPos;
}

void BattlePlayerController::StopMoveAtEndOfCurrentStep(CallBack callBack) {
  // No step is ever under way, so the callback is not called.
  (void)callBack;
  pathPosList.clear();
}

void BattlePlayerController::ForceMoveToAndStopWhenEnconterWithMapEvent(engine::Vector3 position, CallBack callBack) {
  pathPosList.clear();
  transform()->SetPosition(position);
  singleMoveEndPos = position;
  moveDestination = position;
  if (callBack) callBack();
}

void BattlePlayerController::FixPositionToStandard() {
  transform()->SetPosition(RoundedCell());
  singleMoveEndPos = RoundedCell();
  moveDestination = singleMoveEndPos;
  isInEscaping = false;
  escapeFromFight = false;
  isInPosFixAfterFight = false;
}

void BattlePlayerController::ActiveBattlePlayer(bool forward, bool backward, bool side) {
  if (playerForward) playerForward->SetActive(forward);
  if (playerBackWard) playerBackWard->SetActive(backward);
  if (playerSide) playerSide->SetActive(side);
}

void BattlePlayerController::InitBattlePlayer() {
  singleMoveEndPos = transform()->position();
  moveDestination = singleMoveEndPos;
}

void BattlePlayerController::QuitExplore() {
  ClearAllEffectStatesAndSkillCallBacks();
  enemy = nullptr;
  gameObject()->SetActive(false);
}

void BattlePlayerController::StartFight(BattleAgentController* monster) {
  if (isInFight) return;
  isInFight = true;
  SetColliderEnabled(false);
  InitTriggeredPassiveSkillCallBacks(this, monster);
}

bool BattlePlayerController::NeedResetAttack() const { return isInFight; }

VyrRoleAnimInfo BattlePlayerController::GetCurrentRoleAnimInfo() const { return {}; }

void BattlePlayerController::ResetAttack(const VyrRoleAnimInfo& animInfo) { (void)animInfo; }

void BattlePlayerController::ResetAttackAfterInterval(const VyrRoleAnimInfo& animInfo, float interval) {
  (void)animInfo;
  (void)interval;
}

void BattlePlayerController::AgentDie() {
  if (mDieStarted) return;
  mDieStarted = true;
  isInEvent = true;
  isInFight = false;
}

void BattlePlayerController::Reflect(engine::FieldVisitor& f) {
  BattleAgentController::Reflect(f);
  f("isInEvent", isInEvent);
  f("playerForward", playerForward);
  f("playerBackWard", playerBackWard);
  f("playerSide", playerSide);
}

}  // namespace Quillmere
