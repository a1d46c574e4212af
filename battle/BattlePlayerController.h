#pragma once
#include <vector>

#include "battle/BattleAgentController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "model/VyrRoleAnimInfo.h"

namespace Quillmere {

class BattleMonsterController;

// The player's fight controller, on the child "BattlePlayer" of the player object: the
// walk along grid paths, the event hold, stealth steps and the player's side of a fight.
class BattlePlayerController : public BattleAgentController {
  ENGINE_COMPONENT(BattlePlayerController)

 public:
  engine::Vector3 singleMoveEndPos{};
  engine::Vector3 moveDestination{};
  std::vector<engine::Vector3> pathPosList;
  bool isInEvent = false;
  bool isInEscaping = false;
  bool escapeFromFight = false;
  bool isInPosFixAfterFight = false;
  // The body models shown when facing down, up and sideways (mirrored for left).
  engine::Handle<engine::GameObject> playerForward;
  engine::Handle<engine::GameObject> playerBackWard;
  engine::Handle<engine::GameObject> playerSide;

  int fadeStepsLeft() const { return mFadeStepsLeft; }
  // Setting 0 ends the stealth and switches the collider back on.
  void SetFadeStepsLeft(int steps);

  void SetEnemy(BattleMonsterController* monster);

  // Walks to the cell along a path of the walk grid (indexed [x][y]); false when no walk starts.
  bool MoveToPosition(engine::Vector3 moveDestination, const std::vector<std::vector<int>>& mapWalkableInfoArray);
  void StopMoveAndWait();
  void StopMoveAtEndOfCurrentStep(CallBack callBack);
  void ForceMoveToAndStopWhenEnconterWithMapEvent(engine::Vector3 position, CallBack callBack);
  void FixPositionToStandard();
  void ActiveBattlePlayer(bool forward, bool backward, bool side);

  void InitBattlePlayer();
  void QuitExplore();

  void StartFight(BattleAgentController* monster);
  bool NeedResetAttack() const;
  VyrRoleAnimInfo GetCurrentRoleAnimInfo() const;
  void ResetAttack(const VyrRoleAnimInfo& animInfo);
  void ResetAttackAfterInterval(const VyrRoleAnimInfo& animInfo, float interval);
  void AgentDie();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  engine::Vector3 RoundedCell() const;

  int mFadeStepsLeft = 0;
  bool mDieStarted = false;
};

}  // namespace Quillmere
