#include "battle/BattleMonsterController.h"

#include "battle/BattlePlayerController.h"

namespace Quillmere {

void BattleMonsterController::InitMonster(engine::Transform* monsterTrans) { (void)monsterTrans; }

void BattleMonsterController::SetEnemy(BattlePlayerController* player) { enemy = player; }

void BattleMonsterController::StartFight(BattleAgentController* player) {
  if (isInFight) return;
  SetColliderEnabled(false);
  isInFight = true;
  InitTriggeredPassiveSkillCallBacks(this, player);
}

void BattleMonsterController::SetAlive() {
  SetColliderEnabled(true);
  isInFight = false;
  isDead = false;
  isIdle = true;
}

void BattleMonsterController::KillRoleAnim() { isIdle = false; }

MyTowards BattleMonsterController::GetMonsterBoneTowards() const {
  return towards == MyTowards::Left ? MyTowards::Left : MyTowards::Right;
}

}  // namespace Quillmere
