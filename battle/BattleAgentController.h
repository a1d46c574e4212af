#pragma once
#include <string>
#include <vector>

#include "battle/HurtType.h"
#include "battle/TriggeredSkillExcutor.h"
#include "engine/anim/Armature.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/routine/Routine.h"
#include "foundation/CallBack.h"
#include "foundation/CommonData.h"
#include "model/MyTowards.h"

namespace Quillmere {

class ActiveSkill;
class Agent;
class BattleAgentUIController;
class ExploreManager;
class NormalAttack;
class TriggeredPassiveSkill;

// The fight controller of an agent, on the agent's scene object (the player's on its
// child "BattlePlayer"). It paces a fight by the role animations of its body model: a
// skill lands at the animation's "hit" key frame and the next one is armed after the
// attack interval. It keeps the agent's facing, collider and six trigger lists, shows the
// floating texts and effects, and is the way the map and the model touch a fight; the
// agent's object owns it.
class BattleAgentController : public engine::Component {
 public:
  engine::Handle<Agent> agent;
  engine::Handle<BattleAgentController> enemy;
  engine::Handle<BattleAgentUIController> agentUICtr;
  bool isIdle = false;
  bool isInFight = false;
  bool isDead = false;

  std::vector<TriggeredSkillExcutor> beforeFightTriggerExcutors;
  std::vector<TriggeredSkillExcutor> attackTriggerExcutors;
  std::vector<TriggeredSkillExcutor> hitTriggerExcutors;
  std::vector<TriggeredSkillExcutor> beAttackedTriggerExcutors;
  std::vector<TriggeredSkillExcutor> beHitTriggerExcutors;
  std::vector<TriggeredSkillExcutor> fightEndTriggerExcutors;

  // Every layer but the sensors'.
  int collosionLayer = ~(1 << CommonData::sensorLayer);
  engine::Handle<engine::BoxCollider2D> boxCollider;
  engine::Handle<engine::GameObject> modelActive;
  CallBack animEndCallBack;
  engine::Handle<NormalAttack> normalAttack;
  engine::Handle<ActiveSkill> currentUsingActiveSkill;
  MyTowards towards = MyTowards::Right;
  engine::Handle<engine::Transform> effectAnimContainer;

  // The lowest animation time scale: below any slowing a skill sets, so no wait is endless.
  static constexpr float kMinRoleAnimTimeScale = 0.05f;

  // Seconds per world unit of a walk at the agent's current move speed; 0 without an agent.
  float moveDuration() const;
  engine::Armature* armatureCom() const;
  static ExploreManager* exploreManager();
  static void PlaySound(const std::string& audioName);

  void Awake() override;

  virtual void SetSortingOrder(int order);
  virtual void AgentExcuteHitEffect() {}
  virtual void TowardsLeft(bool andWait = false);
  virtual void TowardsRight(bool andWait = false);
  virtual void TowardsUp(bool andWait = false);
  virtual void TowardsDown(bool andWait = false);
  // True when the fight is over (and lets the loser die).
  virtual bool CheckFightEnd() { return true; }
  // A play count of 0 loops; cb runs once when a counted play completes.
  virtual void PlayRoleAnim(const std::string& animName, int playTimes, CallBack cb);
  virtual void UseSkill(ActiveSkill* skill) { (void)skill; }
  virtual void AgentDie() {}
  virtual void QuitFight() {}
  virtual void StopRoutinesWhenFightEnd();
  virtual void UpdateStatusPlane() {}
  virtual bool IsPlayerSide() const { return false; }

  MyTowards GetReversedTowards() const;
  void SetRoleAnimTimeScale(float scale);
  float GetRoleAnimTimeScaler() const;
  bool IsInAnimPlaying() const;
  void PlayShakeAnim();
  void FixPosTo(engine::Vector3 pos, CallBack callBack);
  void ResetToWaitAfterCurrentRoleAnimEnd();

  void AddHurtAndShow(int hurt, HurtType type, MyTowards textTowards);
  void AddHealthGainAndShow(int gain);
  void AddManaGainAndShow(int gain);
  void AddHurtTextToQueue(const std::string& text, MyTowards towards);
  void AddTintTextToQueue(const std::string& text);

  void SetEffectAnim(const std::string& effectName, CallBack cb, int playTimes, float duration,
                     bool isProtectedBeforeEnd);
  void AllEffectAnimsIntoPool();

  // Empties self's six trigger lists, then lets the agent's triggered skills register.
  void InitTriggeredPassiveSkillCallBacks(BattleAgentController* self, BattleAgentController* enemy);
  void ClearAllSkillCallBacks();
  void ClearAllEffectStatesAndSkillCallBacks();
  // During a fight removes the skill's first entry from each list its flags name.
  void RemoveTriggeredSkillExcutor(TriggeredPassiveSkill* skill);
  void ExcuteBeforeFightSkillCallBacks(BattleAgentController* enemy);
  void ExcuteAttackSkillCallBacks(BattleAgentController* enemy);
  void ExcuteHitSkillCallBacks(BattleAgentController* enemy);
  void ExcuteBeAttackedSkillCallBacks(BattleAgentController* enemy);
  void ExcuteBeHitSkillCallBacks(BattleAgentController* enemy);
  void ExcuteFightEndCallBacks(BattleAgentController* enemy);

  // The attack wait: UseSkill(skill) once the attack interval over the time scale passed.
  engine::Routine InvokeAttack(ActiveSkill* skill);
  engine::Routine ExcuteCallBackAtEndOfRoleAnim(CallBack cb);
  void KeyFrameMessage(const std::string& key);

  void Reflect(engine::FieldVisitor& f) override;

 protected:
  void SetColliderEnabled(bool enabled);
  // The fight is on and the enemy is still on the floor (not pooled, not destroyed).
  bool EnemyPresent() const;
  void ArmAttack(ActiveSkill* skill);
  void StopAttackWait();
  void StopAnimEndWait();
  // Listens to the "hit" key frames of the armature (once per armature).
  void ListenToKeyFrames(engine::Armature* armature);
  virtual engine::Vector3 ShakeOrigin() const;

  engine::RoutineHandle attackWait_;
  engine::RoutineHandle animEndWait_;

 private:
  std::vector<std::vector<TriggeredSkillExcutor>*> AllTriggerLists();
  void RunTriggerList(std::vector<TriggeredSkillExcutor>& list, BattleAgentController* enemy);
  engine::Routine ShakeRoutine();

  std::vector<engine::Handle<engine::Armature>> listened_;
};

}  // namespace Quillmere
