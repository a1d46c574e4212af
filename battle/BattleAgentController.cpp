#include "battle/BattleAgentController.h"

#include "model/Agent.h"

namespace Quillmere {

float BattleAgentController::moveDuration() const {
  if (!agent) return 0;
  float moveSpeed = static_cast<float>(agent->moveSpeed());
  return moveSpeed / (moveSpeed / 0.26f - 19.7803f);
}

void BattleAgentController::PlayRoleAnim(const std::string& animName, int playTimes, CallBack cb) {
  (void)animName;
  if (playTimes > 0 && cb) cb();
}

bool BattleAgentController::IsInAnimPlaying() const { return false; }

void BattleAgentController::SetRoleAnimTimeScale(float scale) { (void)scale; }

void BattleAgentController::SetSortingOrder(int order) { (void)order; }

void BattleAgentController::TowardsLeft(bool) { towards = MyTowards::Left; }
void BattleAgentController::TowardsRight(bool) { towards = MyTowards::Right; }
void BattleAgentController::TowardsUp(bool) { towards = MyTowards::Up; }
void BattleAgentController::TowardsDown(bool) { towards = MyTowards::Down; }

MyTowards BattleAgentController::GetReversedTowards() const {
  return towards == MyTowards::Right ? MyTowards::Left : MyTowards::Right;
}

void BattleAgentController::FixPosTo(engine::Vector3 pos, CallBack callBack) {
  transform()->SetPosition(pos);
  if (callBack) callBack();
}

void BattleAgentController::AddHurtAndShow(int hurt, HurtType type, MyTowards textTowards) {
  (void)type;
  (void)textTowards;
  if (!agent) return;
  if (hurt == 0) hurt = 1;
  agent->SetHealth(agent->health() - hurt);
}

void BattleAgentController::AddHealthGainAndShow(int gain) {
  if (agent) agent->SetHealth(agent->health() + gain);
}

void BattleAgentController::AddManaGainAndShow(int gain) {
  if (agent) agent->SetMana(agent->mana() + gain);
}

void BattleAgentController::SetEffectAnim(const std::string& effectName, CallBack cb, int playTimes, float duration,
                                          bool isProtectedBeforeEnd) {
  // Effects come from the floor builder's pool; without an exploration driver nothing plays.
  (void)effectName;
  (void)cb;
  (void)playTimes;
  (void)duration;
  (void)isProtectedBeforeEnd;
}

void BattleAgentController::UpdateStatusPlane() {}

std::vector<std::vector<TriggeredSkillExcutor>*> BattleAgentController::AllTriggerLists() {
  return {&beforeFightTriggerExcutors, &attackTriggerExcutors, &hitTriggerExcutors,
          &beAttackedTriggerExcutors,  &beHitTriggerExcutors,  &fightEndTriggerExcutors};
}

void BattleAgentController::InitTriggeredPassiveSkillCallBacks(BattleAgentController* self,
                                                               BattleAgentController* enemy) {
  (void)enemy;
  if (!self) return;
  self->ClearAllEffectStatesAndSkillCallBacks();
}

void BattleAgentController::RemoveTriggeredSkillExcutor(TriggeredPassiveSkill* skill) {
  if (!isInFight || !skill) return;
  for (auto* list : AllTriggerLists())
    std::erase_if(*list, [skill](const TriggeredSkillExcutor& e) { return e.triggeredSkill == skill; });
}

void BattleAgentController::RunTriggerList(const std::vector<TriggeredSkillExcutor>& list,
                                           BattleAgentController* enemy) {
  // A callback may change the lists, so the run goes over a copy.
  std::vector<TriggeredSkillExcutor> run = list;
  for (auto& excutor : run)
    if (excutor.triggeredCallback) excutor.triggeredCallback(this, enemy);
}

void BattleAgentController::ExcuteBeforeFightSkillCallBacks(BattleAgentController* enemy) {
  RunTriggerList(beforeFightTriggerExcutors, enemy);
}

void BattleAgentController::ExcuteFightEndCallBacks(BattleAgentController* enemy) {
  RunTriggerList(fightEndTriggerExcutors, enemy);
}

void BattleAgentController::ClearAllEffectStatesAndSkillCallBacks() {
  for (auto* list : AllTriggerLists()) list->clear();
}

void BattleAgentController::ResetToWaitAfterCurrentRoleAnimEnd() {}

void BattleAgentController::SetColliderEnabled(bool enabled) {
  if (boxCollider) boxCollider->SetEnabled(enabled);
}

void BattleAgentController::Reflect(engine::FieldVisitor& f) {
  f("agent", agent);
  f("isInFight", isInFight);
  f("isDead", isDead);
  f("isIdle", isIdle);
  f("enemy", enemy);
  f("towards", towards);
  f("boxCollider", boxCollider);
}

}  // namespace Quillmere
