#pragma once
#include <vector>

#include "battle/BattleAgentController.h"

namespace Quillmere {

class ActiveSkill;
class BattleMonsterUIController;
class BattlePlayerController;

// One weighted active skill of a monster; the weights need not add up to 100.
struct MonsterActiveSkill {
  engine::Handle<ActiveSkill> skill;
  int probabilityx100 = 0;

  void Reflect(engine::FieldVisitor& f);
};

// The fight controller of a map monster or a walking non-player character, on its scene
// object: alive and fight states, the delayed first attack, the weighted choice of each
// next skill, and the monster's death handing the win to the exploration driver.
class BattleMonsterController : public BattleAgentController {
  ENGINE_COMPONENT(BattleMonsterController)

 public:
  std::vector<MonsterActiveSkill> activeSkills;

  static constexpr float kFirstAttackDelay = 0.3f;
  static constexpr float kDeathDelay = 0.1f;

  void Awake() override;
  void Start() override;

  BattleMonsterUIController* bmUICtr();
  void SetAlive();
  void KillRoleAnim();
  void InitMonster(engine::Transform* monsterTrans);
  void SetEnemy(BattlePlayerController* player);
  void StartFight(BattlePlayerController* player);
  ActiveSkill* AutoRandomActiveSkill();
  void Fight();
  // Left when the drawing is flipped (the monster faces left), else Right.
  MyTowards GetMonsterBoneTowards() const;

  void AgentExcuteHitEffect() override;
  void TowardsLeft(bool andWait = false) override;
  void TowardsRight(bool andWait = false) override;
  void TowardsUp(bool andWait = false) override;
  void TowardsDown(bool andWait = false) override;
  bool CheckFightEnd() override;
  void UseSkill(ActiveSkill* skill) override;
  void AgentDie() override;
  void QuitFight() override;
  void UpdateStatusPlane() override;

  void Reflect(engine::FieldVisitor& f) override;

 private:
  engine::Routine DelayedFirstAttack();
  engine::Routine DeathRoutine();

  engine::Handle<BattleMonsterUIController> mBmUICtr;
  engine::RoutineHandle firstAttackWait_;
};

}  // namespace Quillmere
