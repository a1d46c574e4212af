#pragma once
#include <string>
#include <vector>

#include "battle/BattleAgentController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"
#include "model/VyrRoleAnimInfo.h"

namespace Quillmere {

class BattleMonsterController;
class BattlePlayerUIController;
class NavigationHelper;

// The player's fight controller, on the child "BattlePlayer" of the player object for the
// whole run. Its fight half: set-up, fight start, skills and mana, weapon-dependent role
// animations, hits, the end check, weapon changes in a fight, quitting, death, revival,
// escape and stealth. Its walking half (BattlePlayerWalk.cpp): paths from the grid path
// finder walked one tile tween at a time, facing, the mini-map, stealth steps and the map
// event on the last cell.
class BattlePlayerController : public BattleAgentController {
  ENGINE_COMPONENT(BattlePlayerController)

 public:
  engine::Handle<engine::GameObject> playerForward;
  engine::Handle<engine::GameObject> playerBackWard;
  engine::Handle<engine::GameObject> playerSide;
  engine::TweenPtr moveTweener;
  bool inSingleMoving = false;
  std::vector<engine::Vector3> pathPosList;
  engine::Vector3 singleMoveEndPos{};
  engine::Vector3 moveDestination{};
  engine::Handle<BattlePlayerUIController> bpUICtr;
  engine::Handle<NavigationHelper> navHelper;
  bool isInEvent = false;
  bool needPosFix = false;
  bool escapeFromFight = false;
  bool isInEscaping = false;
  bool isInPosFixAfterFight = false;
  bool isInSkillAttackAnimBeforeHit = false;
  engine::Handle<engine::WorldText> stepCount;
  bool refuseNewPath = false;
  CallBack moveEndCallBack;

  static constexpr float kWeaponChangeDelay = 0.4f;

  bool isInMoving() const { return inSingleMoving; }
  int fadeStepsLeft() const { return mFadeStepsLeft; }
  // Any other value than 0 shows the count and hides the player from monsters; 0 ends the
  // stealth with its effect.
  void SetFadeStepsLeft(int steps);
  void PlayerFade();

  void Awake() override;
  void Update() override;

  // --- fight half ---
  void InitBattlePlayer();
  void SetEnemy(BattleMonsterController* monster);
  void StartFight(BattleMonsterController* monster);
  std::string RoleAnimNameAdapt(const std::string& animName) const;
  void PlayRoleAnimByTime(const std::string& animName, float animBeginTime, int playTimes, CallBack cb);
  VyrRoleAnimInfo GetCurrentRoleAnimInfo() const;
  bool NeedResetAttack() const;
  void ResetAttack(const VyrRoleAnimInfo& animInfo);
  void ResetAttackAfterInterval(const VyrRoleAnimInfo& animInfo, float interval);
  void FixPositionToStandard();
  void QuitExplore();
  void ClearReference();
  void PartlyRecomeToLife();

  static bool IsInAttackAnim(const std::string& name);
  static bool IsInPhysicalSkillAnim(const std::string& name);
  static bool IsInMagiclSkillAnim(const std::string& name);
  static bool IsInIntervalAnim(const std::string& name);

  void AgentExcuteHitEffect() override;
  bool CheckFightEnd() override;
  void PlayRoleAnim(const std::string& animName, int playTimes, CallBack cb) override;
  void UseSkill(ActiveSkill* skill) override;
  void AgentDie() override;
  void QuitFight() override;
  void StopRoutinesWhenFightEnd() override;
  void UpdateStatusPlane() override;
  bool IsPlayerSide() const override { return true; }

  // --- walking half ---
  // Walks to the cell along a path of the walk grid (indexed [x][y]); false when no walk starts.
  bool MoveToPosition(engine::Vector3 moveDestination, const std::vector<std::vector<int>>& mapWalkableInfoArray);
  bool ArriveEndPoint();
  void StopMoveAtEndOfCurrentStep(CallBack callBack);
  void StopMoveAndWait();
  void ForceMoveToAndStopWhenEnconterWithMapEvent(engine::Vector3 pos, CallBack callBack);
  void ActiveBattlePlayer(bool forward, bool backward, bool side);
  void SetSortingOrder(int order) override;
  void TowardsLeft(bool andWait = false) override;
  void TowardsRight(bool andWait = false) override;
  void TowardsUp(bool andWait = false) override;
  void TowardsDown(bool andWait = false) override;
  void SetMoveEndCallBack(CallBack cb) { moveEndCallBack = std::move(cb); }
  void SetNavigationOrigin(engine::Vector3 position);

  void Reflect(engine::FieldVisitor& f) override;

 private:
  void AfterAttackAnim();
  void EndFightWithoutEnemy();
  engine::Routine WeaponChangeWait(VyrRoleAnimInfo info, float interval);
  engine::Routine LifeQuery(bool diedInFight);
  engine::Routine ZeroModelsLater();
  void ZeroModelPositions();
  engine::Vector3 RoundedCell() const;
  int WeaponIndex() const;

  // walking
  void StartStep(engine::Vector3 targetPos);
  void MoveToNextPosition();
  void OnStepEnd(engine::Vector3 target);
  void OnReplacedStepEnd();
  void OnNoPathStepEnd();
  void UpdateMiniMap(engine::Vector3 pos);
  void LowerStealthCount();
  void RestartWalkersWhenFree();
  void EndWalk();
  // Takes no further step: the step under way, if any, still ends on its cell.
  void DropPath();
  bool FaceNode(engine::Vector3 node);
  bool CastOntoLastCell(engine::Vector3 node);
  engine::Routine PathWait();
  engine::Routine StopAtEndOfStep(CallBack callBack);
  void Show(engine::GameObject* model);

  int mFadeStepsLeft = 0;
  engine::RoutineHandle weaponChangeWait_;
  engine::RoutineHandle pathWait_;
};

}  // namespace Quillmere
