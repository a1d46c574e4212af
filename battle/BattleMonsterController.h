#pragma once
#include "battle/BattleAgentController.h"

namespace Quillmere {

class BattlePlayerController;

// The fight controller of a map monster or a walking non-player character, on its scene
// object: alive and fight states, the monster's side of a fight.
class BattleMonsterController : public BattleAgentController {
  ENGINE_COMPONENT(BattleMonsterController)

 public:
  void InitMonster(engine::Transform* monsterTrans);
  void SetEnemy(BattlePlayerController* player);
  void StartFight(BattleAgentController* player);
  void SetAlive();
  void KillRoleAnim();
  // Left when the drawing is flipped (the monster faces left), else Right.
  MyTowards GetMonsterBoneTowards() const;
};

}  // namespace Quillmere
