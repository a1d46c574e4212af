/*
 * Runs a monster's side of a fight without input. StartFight registers its triggered skills and,
 * after a short delay, uses a randomly chosen skill; the animation's hit frame applies that skill,
 * checks for the end and arms the next one, which keeps the cycle going. SetEnemy must come before
 * the first hit, because StartFight does not store the player. When the monster dies, AgentDie
 * ends both sides of the fight and reports the win, and DeathRoutine plays the death and returns
 * the monster to its pool.
 */
#include "battle/BattleMonsterController.h"

#include "battle/ActiveSkill.h"
#include "battle/BattleMonsterUIController.h"
#include "battle/BattlePlayerController.h"
#include "battle/NormalAttack.h"
#include "battle/TriggeredPassiveSkill.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "explore/ExploreManager.h"
#include "explore/MapMonster.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/InstancePool.h"
#include "foundation/Rounding.h"
#include "model/Monster.h"
#include "model/Player.h"

namespace Quillmere {

void BattleMonsterController::Awake() {
  Monster* monster = GetComponent<Monster>();
  agent = monster;
  // The body must be known before the base Awake runs, because that one starts listening to the
  // armature's key frames. A boss uses the object of its child armature, other monsters their own
  // object.
  if (!modelActive) {
    modelActive = gameObject();
    if (monster && monster->isBoss)
      if (auto* a = GetComponentInChildren<engine::Armature>(true)) modelActive = a->gameObject();
  }
  BattleAgentController::Awake();
}

void BattleMonsterController::Start() { SetRoleAnimTimeScale(1); }

// The plane is looked up by the canvas's name on first use and then kept; a failed search is
// repeated on the next call.
BattleMonsterUIController* BattleMonsterController::bmUICtr() {
  if (!mBmUICtr)
    if (engine::GameObject* canvas = engine::Find("ExploreCanvas")) mBmUICtr = canvas->GetComponent<BattleMonsterUIController>();
  return mBmUICtr.Get();
}

void BattleMonsterController::SetAlive() {
  SetColliderEnabled(true);
  isInFight = false;
  // Must come before the idle animation, which PlayRoleAnim refuses to a dead agent.
  isDead = false;
  PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
  // A body lower on the map gets a higher order and is drawn in front: y = 3 gives -3 and y = -2
  // gives 2.
  SetSortingOrder(-RoundToInt(transform()->position().y));
}

void BattleMonsterController::KillRoleAnim() {
  if (engine::Armature* a = armatureCom()) a->Stop();
  isIdle = false;
}

void BattleMonsterController::InitMonster(engine::Transform*) {
  if (BattleMonsterUIController* plane = bmUICtr()) {
    plane->SetUpMonsterStatusPlane(dynamic_cast<Monster*>(agent.Get()));
    agentUICtr = plane;
  }
}

void BattleMonsterController::SetEnemy(BattlePlayerController* player) { enemy = player; }

void BattleMonsterController::StartFight(BattlePlayerController* player) {
  if (isInFight) return;
  SetColliderEnabled(false);
  // Set before the skills register, since RemoveTriggeredSkillExcutor works only during a fight.
  isInFight = true;
  InitTriggeredPassiveSkillCallBacks(this, player);
  engine::StopRoutine(firstAttackWait_);
  firstAttackWait_ = engine::StartRoutine(this, DelayedFirstAttack());
}

engine::Routine BattleMonsterController::DelayedFirstAttack() {
  co_await engine::WaitForSeconds(kFirstAttackDelay);
  firstAttackWait_ = {};
  ActiveSkill* skill = AutoRandomActiveSkill();
  currentUsingActiveSkill = skill;
  UseSkill(skill);
}

// Picks by running sums of the weights. Weights of 30 and 70 give sums of 30 and 100; a draw of 30
// picks the first skill and 31 the second. If the weights add up to 0, the first entry is taken.
// An entry without a skill falls back to the plain attack.
ActiveSkill* BattleMonsterController::AutoRandomActiveSkill() {
  if (activeSkills.empty()) return normalAttack.Get();
  std::vector<int> sums;
  int total = 0;
  for (const MonsterActiveSkill& s : activeSkills) sums.push_back(total += s.probabilityx100);
  int r = total > 0 ? engine::Random::Range(0, total) : 0;
  for (size_t i = 0; i < activeSkills.size(); ++i)
    if (sums[i] >= r) return activeSkills[i].skill ? activeSkills[i].skill.Get() : normalAttack.Get();
  return normalAttack.Get();
}

void BattleMonsterController::Fight() {
  ActiveSkill* skill = AutoRandomActiveSkill();
  currentUsingActiveSkill = skill;
  UseSkill(skill);
}

void BattleMonsterController::UseSkill(ActiveSkill* skill) {
  if (isDead || !skill) return;
  StopAttackWait();
  currentUsingActiveSkill = skill;
  engine::Handle<BattleMonsterController> self(this);
  // Once the skill's animation ends, the interval animation loops until the armed attack calls
  // UseSkill again.
  PlayRoleAnim(skill->selfRoleAnimName, 1, [self] {
    if (self && !self->isDead) self->PlayRoleAnim(CommonData::roleAttackIntervalAnimName, 0, nullptr);
  });
}

void BattleMonsterController::AgentExcuteHitEffect() {
  // A hit frame can arrive after the fight has ended or the enemy has left the floor; it then has
  // no effect.
  if (isDead || !isInFight || !EnemyPresent() || !currentUsingActiveSkill) return;
  ActiveSkill* skill = currentUsingActiveSkill.Get();
  if (!skill->sfxName.empty()) PlaySound(skill->sfxName);
  engine::Handle<BattleMonsterController> self(this);
  skill->AffectAgents(this, enemy.Get());
  // The skill's effect may destroy this monster, so the handle is tested before any member is used
  // again.
  if (!self) return;
  UpdateStatusPlane();
  if (enemy) enemy->UpdateStatusPlane();
  bool over = CheckFightEnd();
  BattleAgentController* player = enemy.Get();
  // The next attack is armed from the hit frame, not the animation's end, so the interval counts
  // from the moment the hit lands.
  if (!over && player && player->isInFight && !player->isDead) {
    ActiveSkill* next = AutoRandomActiveSkill();
    currentUsingActiveSkill = next;
    ArmAttack(next);
  }
}

void BattleMonsterController::TowardsLeft(bool) {
  if (engine::Armature* a = armatureCom()) a->flipX = true;
  towards = MyTowards::Left;
}

void BattleMonsterController::TowardsRight(bool) {
  if (engine::Armature* a = armatureCom()) a->flipX = false;
  towards = MyTowards::Right;
}

void BattleMonsterController::TowardsUp(bool) { towards = MyTowards::Up; }
void BattleMonsterController::TowardsDown(bool) { towards = MyTowards::Down; }

// Reads the mirroring rather than the facing, because turning up or down leaves the body mirrored
// as it was.
MyTowards BattleMonsterController::GetMonsterBoneTowards() const {
  engine::Armature* a = armatureCom();
  bool mirrored = a ? a->flipX : towards == MyTowards::Left;
  return mirrored ? MyTowards::Left : MyTowards::Right;
}

bool BattleMonsterController::CheckFightEnd() {
  BattleAgentController* player = enemy.Get();
  if (!player || !player->agent) return true;
  // The player is checked first, so if both are at 0 health the player loses.
  if (player->agent->health() <= 0) {
    if (auto* mm = GetComponent<MapMonster>()) mm->isReadyToFight = false;
    player->AgentDie();
    return true;
  }
  if (agent && agent->health() > 0) return false;
  // A monster that left its fight (the player escaped) never hands a win outside a fight.
  if (!isInFight) return true;
  AgentDie();
  return true;
}

void BattleMonsterController::AgentDie() {
  // Several paths can find the monster at 0 health; the mark makes the win count once.
  if (isDead) return;
  ExploreManager* em = exploreManager();
  if (em) em->DisableExploreInteractivity();
  isDead = true;
  BattleAgentController* player = enemy.Get();
  if (player) player->isIdle = true;
  if (auto* mm = GetComponent<MapMonster>()) mm->DisableAllDetect();
  if (player) player->QuitFight();
  QuitFight();
  if (em) em->BattlePlayerWin({transform()});
  if (em && em->expUICtr) em->expUICtr->QuitFight();
  // Started last, because QuitFight stops all routines of this monster and would end the death
  // with them.
  engine::StartRoutine(this, DeathRoutine());
}

engine::Routine BattleMonsterController::DeathRoutine() {
  co_await engine::WaitForSeconds(kDeathDelay);
  if (auto* walker = GetComponent<MapWalkableEvent>()) walker->ResetWhenDie();
  if (engine::Armature* a = armatureCom()) a->Stop();
  engine::Handle<BattleMonsterController> self(this);
  PlayRoleAnim(CommonData::roleDieAnimName, 1, [self] {
    if (!self) return;
    ExploreManager* em = exploreManager();
    auto* player = dynamic_cast<BattlePlayerController*>(self->enemy.Get());
    self->AllEffectAnimsIntoPool();
    if (player) player->AllEffectAnimsIntoPool();
    // Pooling the player's effects also takes away the fade effect, so it is started again while
    // fade steps are left.
    if (player && player->fadeStepsLeft() > 0) player->SetEffectAnim(CommonData::yinShenEffectName, nullptr, 0, 0, false);
    // The enemy is kept until here because this callback still needs the player; it is cleared
    // before the monster goes to the pool.
    self->enemy = nullptr;
    if (auto* event = self->GetComponent<MapEvent>())
      event->AddToPool(em && em->newMapGenerator ? em->newMapGenerator->monstersPool.Get() : nullptr);
  });
}

void BattleMonsterController::QuitFight() {
  // Every once-per-fight mark of the monster's skills goes, so the monster fought again
  // (after an escape or from its pool) acts as new.
  for (MonsterActiveSkill& s : activeSkills)
    if (s.skill) s.skill->ClearOnceFlags();
  if (agent)
    for (auto& skill : agent->attachedTriggeredSkills)
      if (skill) skill->ClearOnceFlags();
  StopRoutinesWhenFightEnd();
  // The delayed first attack was stopped with the other routines, but the base clears only its own
  // two handles.
  firstAttackWait_ = {};
  if (auto* walker = GetComponent<MapWalkableEvent>()) walker->isTriggered = false;
  isInFight = false;
  currentUsingActiveSkill = nullptr;
  // Removes any slowing left by a skill, so the death animation and the next fight run at normal
  // speed.
  SetRoleAnimTimeScale(1);
  if (agent) agent->ResetBattleAgentProperties(false);
}

void BattleMonsterController::UpdateStatusPlane() {
  if (BattleMonsterUIController* plane = bmUICtr()) plane->UpdateAgentStatusPlane();
}

void MonsterActiveSkill::Reflect(engine::FieldVisitor& f) {
  f("skill", skill);
  f("probabilityx100", probabilityx100);
}

void BattleMonsterController::Reflect(engine::FieldVisitor& f) {
  BattleAgentController::Reflect(f);
  f("activeSkills", activeSkills);
}

}  // namespace Quillmere
