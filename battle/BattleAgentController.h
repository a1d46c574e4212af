#pragma once
#include <string>
#include <vector>

#include "battle/HurtType.h"
#include "battle/TriggeredSkillExcutor.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/CallBack.h"
#include "model/MyTowards.h"

namespace Quillmere {

class Agent;
class TriggeredPassiveSkill;

// The fight controller of an agent, on the agent's scene object (the player's on its
// child "BattlePlayer"). It keeps the agent's facing, collider and trigger lists and is
// the way the map and the model touch a fight; the agent's object owns it.
class BattleAgentController : public engine::Component {
 public:
  engine::Handle<Agent> agent;
  bool isInFight = false;
  bool isDead = false;
  bool isIdle = false;
  engine::Handle<BattleAgentController> enemy;
  MyTowards towards = MyTowards::Right;
  engine::Handle<engine::BoxCollider2D> boxCollider;

  std::vector<TriggeredSkillExcutor> beforeFightTriggerExcutors;
  std::vector<TriggeredSkillExcutor> attackTriggerExcutors;
  std::vector<TriggeredSkillExcutor> hitTriggerExcutors;
  std::vector<TriggeredSkillExcutor> beAttackedTriggerExcutors;
  std::vector<TriggeredSkillExcutor> beHitTriggerExcutors;
  std::vector<TriggeredSkillExcutor> fightEndTriggerExcutors;

  // Seconds per world unit of a walk at the agent's current move speed; 0 without an agent.
  float moveDuration() const;

  // A play count of 0 loops; cb runs at the end of a counted play.
  void PlayRoleAnim(const std::string& animName, int playTimes, CallBack cb);
  bool IsInAnimPlaying() const;
  void SetRoleAnimTimeScale(float scale);
  void SetSortingOrder(int order);

  void TowardsLeft(bool andWait = false);
  void TowardsRight(bool andWait = false);
  void TowardsUp(bool andWait = false);
  void TowardsDown(bool andWait = false);
  MyTowards GetReversedTowards() const;

  void FixPosTo(engine::Vector3 pos, CallBack callBack);

  void AddHurtAndShow(int hurt, HurtType type, MyTowards textTowards);
  void AddHealthGainAndShow(int gain);
  void AddManaGainAndShow(int gain);

  void SetEffectAnim(const std::string& effectName, CallBack cb, int playTimes, float duration,
                     bool isProtectedBeforeEnd);
  void UpdateStatusPlane();

  // Empties self's six trigger lists, then lets the agent's triggered skills register.
  void InitTriggeredPassiveSkillCallBacks(BattleAgentController* self, BattleAgentController* enemy);
  // During a fight removes the skill's entries from every trigger list; otherwise nothing.
  virtual void RemoveTriggeredSkillExcutor(TriggeredPassiveSkill* skill);
  void ExcuteBeforeFightSkillCallBacks(BattleAgentController* enemy);
  void ExcuteFightEndCallBacks(BattleAgentController* enemy);
  void ClearAllEffectStatesAndSkillCallBacks();

  void ResetToWaitAfterCurrentRoleAnimEnd();

  void Reflect(engine::FieldVisitor& f) override;

 protected:
  void SetColliderEnabled(bool enabled);

 private:
  std::vector<std::vector<TriggeredSkillExcutor>*> AllTriggerLists();
  void RunTriggerList(const std::vector<TriggeredSkillExcutor>& list, BattleAgentController* enemy);
};

}  // namespace Quillmere
