/*
 * Runs the player's side of a fight as a loop: UseSkill spends mana and plays an animation,
 * AgentExcuteHitEffect applies the current skill, and CheckFightEnd decides whether the normal
 * attack is armed again. When the animation ends, AfterAttackAnim refreshes the skill buttons and
 * plays the interval animation. The flags isDead, isInFight and isInEscaping gate these steps, and
 * QuitFight returns the shared state to its peaceful values. Weapon and facing pick the animation
 * that is played. Death waits for its own animation before the loss or the life query follows, and
 * revival puts the player back on a cell under a short stealth.
 */
#include "battle/BattlePlayerController.h"

#include <algorithm>
#include <array>

#include "battle/ActiveSkill.h"
#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerUIController.h"
#include "battle/NormalAttack.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenShortcuts.h"
#include "explore/EffectAnim.h"
#include "explore/ExploreManager.h"
#include "explore/MapMonster.h"
#include "explore/NavigationHelper.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/PersistDataManager.h"
#include "foundation/Rounding.h"
#include "model/Equipment.h"
#include "model/Player.h"

namespace Quillmere {

namespace {

// The role animations by weapon: None, Sword, Staff, Axe, Dragger.
struct AnimRow {
  const char* generic;
  // Indexed directly by WeaponIndex, so the order of the names has to follow the values of the
  // weapon type.
  std::array<const char*, 5> byWeapon;
};
const AnimRow kAttack{"attack", {"attack_default", "attack_sword", "attack_staff", "attack_axe", "attack_dragger"}};
const AnimRow kPhysical{"physical_skill", {"skill1_default", "skill1_sword", "skill1_staff", "skill1_axe", "skill1_dragger"}};
const AnimRow kMagical{"magical_skill", {"skill2_default", "skill2_sword", "skill2_staff", "skill2_axe", "skill2_dragger"}};
const AnimRow kInterval{"interval", {"interval_default", "interval_sword", "interval_staff", "interval_axe", "interval_dragger"}};

// Accepts the generic name as well as the weapon names, so an adapted name such as attack_sword
// still counts as an attack and can be mapped to another weapon.
bool InRow(const AnimRow& row, const std::string& name) {
  if (name == row.generic) return true;
  return std::any_of(row.byWeapon.begin(), row.byWeapon.end(), [&](const char* n) { return name == n; });
}

}  // namespace

bool BattlePlayerController::IsInAttackAnim(const std::string& n) { return InRow(kAttack, n); }
bool BattlePlayerController::IsInPhysicalSkillAnim(const std::string& n) { return InRow(kPhysical, n); }
bool BattlePlayerController::IsInMagiclSkillAnim(const std::string& n) { return InRow(kMagical, n); }
bool BattlePlayerController::IsInIntervalAnim(const std::string& n) { return InRow(kInterval, n); }

void BattlePlayerController::Awake() {
  for (auto* m : {playerForward.Get(), playerBackWard.Get(), playerSide.Get()})
    if (m) m->SetActive(false);
  if (engine::Transform* parent = transform()->parent()) agent = parent->GetComponent<Player>();
  navHelper = GetComponent<NavigationHelper>();
  if (!navHelper) navHelper = gameObject()->AddComponent<NavigationHelper>();
  isInFight = isInPosFixAfterFight = isInEvent = needPosFix = escapeFromFight = isInEscaping = false;
  BattleAgentController::Awake();
}

void BattlePlayerController::Update() {
  // The opponent was sent away or destroyed mid-fight: the fight ends here.
  if (isInFight && !isDead && !EnemyPresent()) EndFightWithoutEnemy();
}

// Closes a fight that has no result: neither a win nor a loss is reported. The player goes back to
// idle, and the map gets its interactivity and its walking events back here.
void BattlePlayerController::EndFightWithoutEnemy() {
  QuitFight();
  enemy = nullptr;
  ExploreManager* em = exploreManager();
  if (em && em->expUICtr) em->expUICtr->QuitFight();
  PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
  if (em) {
    em->EnableExploreInteractivity();
    em->MapWalkableEventsStartAction();
  }
}

void BattlePlayerController::InitBattlePlayer() {
  if (engine::GameObject* canvas = engine::Find("ExploreCanvas"))
    if (auto* plane = canvas->GetComponent<BattlePlayerUIController>()) {
      // The same plane is kept twice: bpUICtr for calls that only the player's plane has,
      // agentUICtr for the base class.
      bpUICtr = plane;
      agentUICtr = plane;
    }
  moveDestination = transform()->position();
}

void BattlePlayerController::SetEnemy(BattleMonsterController* monster) { enemy = monster; }

// A second call during a fight is ignored, so the passive skill callbacks are not set up twice.
// The opponent is stored by SetEnemy, not here, and the hit and the end check both read it from
// there.
void BattlePlayerController::StartFight(BattleMonsterController* monster) {
  if (isInFight) return;
  isInFight = true;
  SetColliderEnabled(false);
  InitTriggeredPassiveSkillCallBacks(this, monster);
  currentUsingActiveSkill = normalAttack.Get();
  UseSkill(normalAttack.Get());
}

// The weapon is the first equipped item. No player, an empty list, an empty slot or an item id of
// -1 all give 0, the row entry without a weapon.
int BattlePlayerController::WeaponIndex() const {
  auto* player = dynamic_cast<Player*>(agent.Get());
  if (!player || player->allEquipedEquipments.empty() || !player->allEquipedEquipments[0]) return 0;
  const auto& weapon = player->allEquipedEquipments[0];
  return weapon->itemId == -1 ? 0 : static_cast<int>(weapon->weaponType);
}

// Maps a role animation to the one for the weapon in hand: with index 1, "attack" becomes
// "attack_sword", and with index 3 "attack_sword" becomes "attack_axe". Walk, idle, die and
// unknown names pass through unchanged, as does any name when the index lies outside 0 to 4.
std::string BattlePlayerController::RoleAnimNameAdapt(const std::string& name) const {
  if (name == CommonData::roleWalkAnimName || name == CommonData::roleIdleAnimName || name == CommonData::roleDieAnimName)
    return name;
  const int w = WeaponIndex();
  if (w < 0 || w > 4) return name;
  // Skill animations are swapped only when facing left or right; facing up or down keeps the name
  // as given. Attack and interval names are swapped in every direction.
  const bool side = towards == MyTowards::Left || towards == MyTowards::Right;
  if (IsInAttackAnim(name)) return kAttack.byWeapon[w];
  if (IsInPhysicalSkillAnim(name)) return side ? kPhysical.byWeapon[w] : name;
  if (IsInMagiclSkillAnim(name)) return side ? kMagical.byWeapon[w] : name;
  if (IsInIntervalAnim(name)) return kInterval.byWeapon[w];
  return name;
}

void BattlePlayerController::PlayRoleAnim(const std::string& animName, int playTimes, CallBack cb) {
  BattleAgentController::PlayRoleAnim(RoleAnimNameAdapt(animName), playTimes, std::move(cb));
}

void BattlePlayerController::PlayRoleAnimByTime(const std::string& animName, float animBeginTime, int playTimes,
                                                CallBack cb) {
  const std::string name = RoleAnimNameAdapt(animName);
  isIdle = name == CommonData::roleIdleAnimName;
  // The wait for the previous animation's end is dropped first, or its callback could still fire
  // in the middle of the new animation.
  StopAnimEndWait();
  if (engine::Armature* a = armatureCom()) {
    ListenToKeyFrames(a);
    a->GotoAndPlayByTime(name, animBeginTime, playTimes);
  }
  animEndCallBack = cb;
  if (cb) animEndWait_ = engine::StartRoutine(this, ExcuteCallBackAtEndOfRoleAnim(cb));
}

VyrRoleAnimInfo BattlePlayerController::GetCurrentRoleAnimInfo() const {
  engine::Armature* a = armatureCom();
  // Without an armature the name is empty, which ResetAttack later replaces with the plain attack.
  if (!a) return VyrRoleAnimInfo({}, 0, 0, animEndCallBack);
  return VyrRoleAnimInfo(a->lastAnimationName(), a->playCount(), a->currentTime(), animEndCallBack);
}

bool BattlePlayerController::NeedResetAttack() const {
  return isInFight && modelActive && modelActive != playerSide.Get();
}

void BattlePlayerController::UseSkill(ActiveSkill* skill) {
  // While the escape bar runs the player is out of the fight: no skill, no mana spent.
  if (isDead || !skill || isInEscaping) return;
  // Mana is spent when the animation starts, not when the hit lands, so a skill interrupted before
  // its hit has still been paid for.
  if (agent) agent->SetMana(agent->mana() - skill->manaConsume);
  StopAttackWait();
  currentUsingActiveSkill = skill;
  // Set from here until the hit clears it. Skill id 0 leaves the flag alone at both ends.
  if (skill->skillId != 0) isInSkillAttackAnimBeforeHit = true;
  engine::Handle<BattlePlayerController> self(this);
  PlayRoleAnim(skill->selfRoleAnimName, 1, [self] {
    if (self) self->AfterAttackAnim();
  });
}

// During an escape the buttons are not refreshed, but the interval animation still plays.
void BattlePlayerController::AfterAttackAnim() {
  if (!isInEscaping && bpUICtr) bpUICtr->UpdateActiveSkillButtonsWhenAttackAnimFinish();
  if (!isDead) PlayRoleAnim(CommonData::roleAttackIntervalAnimName, 0, nullptr);
}

void BattlePlayerController::AgentExcuteHitEffect() {
  if (isDead || !isInFight || !EnemyPresent() || !currentUsingActiveSkill) return;
  ActiveSkill* skill = currentUsingActiveSkill.Get();
  if (!skill->sfxName.empty()) PlaySound(skill->sfxName);
  if (auto* mm = enemy->GetComponent<MapMonster>()) mm->isReadyToFight = true;
  if (skill->skillId != 0) isInSkillAttackAnimBeforeHit = false;
  // Applying the skill can remove this controller or the enemy, so the handle is taken beforehand
  // and both are checked again before they are used.
  engine::Handle<BattlePlayerController> self(this);
  skill->AffectAgents(this, enemy.Get());
  if (!self) return;
  UpdateStatusPlane();
  if (!EnemyPresent()) return;
  enemy->UpdateStatusPlane();
  bool over = CheckFightEnd();
  // After a hit that ends nothing, the fight falls back to the normal attack, so a chosen skill is
  // used once for each request.
  if (!over && isInFight && !isDead) {
    currentUsingActiveSkill = normalAttack.Get();
    ArmAttack(normalAttack.Get());
  }
}

// Returns true when the fight is over. The monster is tested first: if both sides stand at 0
// health, the monster dies and the player's AgentDie is not called from here. A missing monster or
// monster model also returns true, but leaves isInFight as it was.
bool BattlePlayerController::CheckFightEnd() {
  BattleAgentController* monster = enemy.Get();
  if (!monster || !monster->agent) return true;
  if (monster->agent->health() <= 0)
    monster->AgentDie();
  else if (agent && agent->health() > 0)
    return false;
  else
    AgentDie();
  isInFight = false;
  return true;
}

void BattlePlayerController::ResetAttackAfterInterval(const VyrRoleAnimInfo& animInfo, float interval) {
  PlayRoleAnim(CommonData::roleAttackIntervalAnimName, 0, nullptr);
  // A second weapon change within the interval replaces the first wait, so only the latest one
  // restarts the attack.
  engine::StopRoutine(weaponChangeWait_);
  weaponChangeWait_ = engine::StartRoutine(this, WeaponChangeWait(animInfo, interval));
}

// The animation info is taken by value, because a reference could outlive the caller's object
// while the routine waits.
engine::Routine BattlePlayerController::WeaponChangeWait(VyrRoleAnimInfo info, float interval) {
  co_await engine::WaitForSeconds(interval);
  // Cleared before the call, since ResetAttack stops whatever routine this handle names, and that
  // would be the one now running.
  weaponChangeWait_ = {};
  ResetAttack(info);
}

void BattlePlayerController::ResetAttack(const VyrRoleAnimInfo& animInfo) {
  StopAnimEndWait();
  StopAttackWait();
  engine::Armature* a = armatureCom();
  if (!a || !IsInIntervalAnim(a->lastAnimationName())) PlayRoleAnim(CommonData::roleAttackIntervalAnimName, 0, nullptr);
  engine::StopRoutine(weaponChangeWait_);
  weaponChangeWait_ = {};
  // Only an attack animation is taken up again by name. A skill, an interval or an empty name
  // restarts as the plain attack, so a weapon change does not play a skill twice.
  const std::string name = IsInAttackAnim(animInfo.roleAnimName) ? animInfo.roleAnimName : CommonData::roleAttackAnimName;
  engine::Handle<BattlePlayerController> self(this);
  PlayRoleAnim(name, 1, [self] {
    if (self) self->AfterAttackAnim();
  });
}

// Also clears isInEvent and the escape flags, so a caller that needs one of them set has to set it
// afterwards, as AgentDie does.
void BattlePlayerController::QuitFight() {
  if (auto* player = dynamic_cast<Player*>(agent.Get()))
    for (auto& skill : player->allLearnedSkills)
      if (skill) skill->hasTriggered = false;
  StopRoutinesWhenFightEnd();
  isInFight = isInEvent = escapeFromFight = isInEscaping = false;
  currentUsingActiveSkill = nullptr;
  SetColliderEnabled(true);
  SetRoleAnimTimeScale(1);
  if (agent) agent->ResetBattleAgentProperties(false);
}

void BattlePlayerController::StopRoutinesWhenFightEnd() {
  BattleAgentController::StopRoutinesWhenFightEnd();
  weaponChangeWait_ = {};
  pathWait_ = {};
  ZeroModelPositions();
  // A second reset follows 0.05 seconds later and undoes an offset written after the first one.
  engine::StartRoutine(this, ZeroModelsLater());
}

// Undoes shake offsets in the plane; each body keeps the depth that draws it in front of
// the events on its cell.
void BattlePlayerController::ZeroModelPositions() {
  for (auto* m : {playerForward.Get(), playerBackWard.Get(), playerSide.Get()})
    if (m) m->transform()->SetLocalPosition({0, 0, m->transform()->localPosition().z});
}

engine::Routine BattlePlayerController::ZeroModelsLater() {
  co_await engine::WaitForSeconds(0.05f);
  ZeroModelPositions();
}

// isDead is set before anything else, so calls made back into this method while the fight is torn
// down return at once. Interactivity is turned off and the mask shown before the fight is quit,
// which keeps input out until the death has played.
void BattlePlayerController::AgentDie() {
  if (isDead) return;
  isDead = true;
  // A fall ends the walk, so a fallen player enters nothing more and keeps the body that
  // plays its death.
  DropPath();
  if (isInEscaping) {
    isInEscaping = false;
    if (bpUICtr) bpUICtr->StopEscapeDisplay();
  }
  ExploreManager* em = exploreManager();
  if (em) em->DisableAllInteractivity();
  if (em && em->expUICtr) em->expUICtr->ShowFullMask();
  BattleAgentController* monster = EnemyPresent() ? enemy.Get() : nullptr;
  if (monster && monster->boxCollider) monster->boxCollider->SetEnabled(true);
  // Read before QuitFight clears isInFight; LifeQuery needs it to tell a lost fight from a death
  // on the map.
  const bool diedInFight = isInFight;
  if (monster) monster->QuitFight();
  QuitFight();
  if (em && em->expUICtr) em->expUICtr->QuitFight();
  // Has to come after QuitFight, which resets it to false.
  isInEvent = true;
  PlaySound(CommonData::playerDieAudioName);
  if (monster) monster->AllEffectAnimsIntoPool();
  engine::Handle<BattlePlayerController> self(this);
  BattleAgentController::PlayRoleAnim(CommonData::roleDieAnimName, 1, [self, diedInFight] {
    if (!self) return;
    engine::StartRoutine(self.Get(), self->LifeQuery(diedInFight));
    self->AllEffectAnimsIntoPool();
    if (self->EnemyPresent()) self->enemy->AllEffectAnimsIntoPool();
    self->enemy = nullptr;
  });
}

// Half a second after the death animation, a death in a fight goes to the exploration driver as a
// loss, while a death outside one opens the life query directly.
engine::Routine BattlePlayerController::LifeQuery(bool diedInFight) {
  co_await engine::WaitForSeconds(0.5f);
  ExploreManager* em = exploreManager();
  if (!em) co_return;
  if (diedInFight)
    em->BattlePlayerLose();
  else if (em->expUICtr)
    em->expUICtr->ShowBuyLifeQueryHUD();
}

// Rounds x and y to the nearest cell and keeps the depth: (2.6, 3.2, z) gives (3, 3, z).
engine::Vector3 BattlePlayerController::RoundedCell() const {
  engine::Vector3 pos = transform()->position();
  return {static_cast<float>(RoundToInt(pos.x)), static_cast<float>(RoundToInt(pos.y)), pos.z};
}

// Slides the player onto the nearest cell. isInPosFixAfterFight stays set for the 0.1 seconds of
// the tween, and the two escape flags are dropped only when it completes.
void BattlePlayerController::FixPositionToStandard() {
  engine::Vector3 target = RoundedCell();
  singleMoveEndPos = target;
  moveDestination = target;
  isInPosFixAfterFight = true;
  engine::Handle<BattlePlayerController> self(this);
  engine::DoMove(transform(), target, 0.1f)->OnComplete([self] {
    if (!self) return;
    self->isInPosFixAfterFight = false;
    self->escapeFromFight = false;
    self->isInEscaping = false;
  });
}

void BattlePlayerController::PartlyRecomeToLife() {
  FixPositionToStandard();
  if (agent) {
    agent->ResetBattleAgentProperties(false);
    // Adds 30 percent of the maximum to what is left, with the fraction cut off: a maximum of 199
    // and no health left give 59.
    agent->SetHealth(agent->health() + static_cast<int>(static_cast<float>(agent->maxHealth()) * 0.3f));
    agent->SetMana(agent->mana() + static_cast<int>(static_cast<float>(agent->maxMana()) * 0.3f));
  }
  inSingleMoving = isInEvent = needPosFix = isInFight = isDead = false;
  PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
  moveDestination = singleMoveEndPos = transform()->position();
  pathPosList.clear();
  SetColliderEnabled(false);
  // The stealth effect is started only when no stealth is running, so it is not stacked on one
  // already shown. The count is then raised to at least 5: 0 becomes 5, while 12 stays 12.
  if (mFadeStepsLeft == 0) SetEffectAnim(CommonData::yinShenEffectName, nullptr, 0, 0, false);
  SetFadeStepsLeft(std::max(mFadeStepsLeft, 5));
  if (GameManager* gm = GameManager::Instance(); gm && gm->persistDataManager) gm->persistDataManager->SaveCompletePlayerData();
}

// Negative counts are treated as 0. The number is green above 5 and red from 5 down, so the
// stealth given at a revival starts out red.
void BattlePlayerController::SetFadeStepsLeft(int steps) {
  mFadeStepsLeft = steps > 0 ? steps : 0;
  if (mFadeStepsLeft != 0) {
    if (stepCount) {
      stepCount->gameObject()->SetActive(true);
      stepCount->text = std::to_string(mFadeStepsLeft);
      stepCount->color = mFadeStepsLeft > 5 ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
    }
    SetColliderEnabled(false);
    return;
  }
  // At 0 the collider comes back before the early return below, so the stealth ends even when its
  // effect cannot be handed to the pool.
  SetColliderEnabled(true);
  if (stepCount) stepCount->gameObject()->SetActive(false);
  ExploreManager* em = exploreManager();
  if (!effectAnimContainer || !em || !em->newMapGenerator) return;
  for (int i = 0; i < effectAnimContainer->childCount(); ++i)
    if (auto* effect = effectAnimContainer->GetChild(i)->GetComponent<EffectAnim>();
        effect && effect->effectName == CommonData::yinShenEffectName) {
      em->newMapGenerator->AddEffectAnimToPool(effect);
      break;
    }
}

void BattlePlayerController::PlayerFade() {
  SetFadeStepsLeft(20);
  SetColliderEnabled(false);
}

void BattlePlayerController::QuitExplore() {
  AllEffectAnimsIntoPool();
  ClearReference();
  gameObject()->SetActive(false);
}

// Until InitBattlePlayer binds the plane again, UpdateStatusPlane does nothing.
void BattlePlayerController::ClearReference() {
  ClearAllSkillCallBacks();
  enemy = nullptr;
  bpUICtr = nullptr;
}

void BattlePlayerController::UpdateStatusPlane() {
  if (bpUICtr) bpUICtr->UpdateAgentStatusPlane();
}

// Of the state flags only isInEvent is listed; the fight, escape and position flags start from the
// values set in Awake.
void BattlePlayerController::Reflect(engine::FieldVisitor& f) {
  BattleAgentController::Reflect(f);
  f("playerForward", playerForward);
  f("playerBackWard", playerBackWard);
  f("playerSide", playerSide);
  f("isInEvent", isInEvent);
  f("stepCount", stepCount);
}

}  // namespace Quillmere
