/*
 * Drives one side of a fight from its body model's animations. PlayRoleAnim starts an animation,
 * the armature's "hit" frame comes back through KeyFrameMessage to the virtual
 * AgentExcuteHitEffect, and ArmAttack waits out the attack interval before calling the virtual
 * UseSkill. Two routine handles, one for the attack wait and one for the animation end, let a
 * newer action cancel an older wait. Triggered skills fill the trigger lists through
 * InitTriggeredPassiveSkillCallBacks, and RunTriggerList calls them in order. Damage, gains and
 * effects change the agent first and then go to the text manager or the map's effect pool.
 */
#include "battle/BattleAgentController.h"

#include <algorithm>
#include <cmath>

#include "battle/ActiveSkill.h"
#include "battle/BattleAgentUIController.h"
#include "battle/NormalAttack.h"
#include "battle/TriggeredPassiveSkill.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "explore/EffectAnim.h"
#include "explore/ExploreManager.h"
#include "explore/ExploreTextManager.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "foundation/MyTool.h"
#include "model/Agent.h"

namespace Quillmere {

// The result falls towards 0.26 as the speed rises: a speed of 20 gives 20 / (76.92 - 19.78),
// about 0.35, and a speed of 40 gives about 0.30.
float BattleAgentController::moveDuration() const {
  if (!agent) return 0;
  float moveSpeed = static_cast<float>(agent->moveSpeed());
  return moveSpeed / (moveSpeed / 0.26f - 19.7803f);
}

engine::Armature* BattleAgentController::armatureCom() const {
  return modelActive ? modelActive->GetComponent<engine::Armature>() : nullptr;
}

ExploreManager* BattleAgentController::exploreManager() { return ExploreManager::Instance(); }

void BattleAgentController::PlaySound(const std::string& audioName) {
  GameManager* gm = GameManager::Instance();
  if (SoundManager* sound = gm ? gm->soundManager.Get() : nullptr) sound->PlayAudioClip(audioName);
}

// References already set are kept and only the empty ones are looked up. An object without a plain
// attack gets one here with the standard attack animation, so normalAttack can serve as a fallback
// skill. Effects hang on the agent's own transform when no container is set.
void BattleAgentController::Awake() {
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider2D>();
  if (!normalAttack) normalAttack = GetComponent<NormalAttack>();
  if (!normalAttack) {
    normalAttack = gameObject()->AddComponent<NormalAttack>();
    normalAttack->selfRoleAnimName = CommonData::roleAttackAnimName;
  }
  if (!effectAnimContainer) effectAnimContainer = transform();
  ListenToKeyFrames(armatureCom());
  isDead = false;
}

// Called again before each animation, because modelActive may point to another body by then. The
// list of armatures already listened to prevents a second listener, which would land each hit
// twice.
void BattleAgentController::ListenToKeyFrames(engine::Armature* armature) {
  if (!armature) return;
  for (auto& h : listened_)
    if (h.Get() == armature) return;
  // Entries whose armature is gone are dropped, so the list does not grow as bodies are replaced.
  std::erase_if(listened_, [](const engine::Handle<engine::Armature>& h) { return !h; });
  listened_.emplace_back(armature);
  // The listener stays with the armature, so it holds a handle and does nothing once this
  // controller is gone.
  engine::Handle<BattleAgentController> self(this);
  armature->AddEventListener(engine::ArmatureEvent::kFrameEvent, [self](const engine::ArmatureEvent& e) {
    if (BattleAgentController* c = self.Get()) c->KeyFrameMessage(e.name);
  });
}

void BattleAgentController::KeyFrameMessage(const std::string& key) {
  if (key == "hit")
    AgentExcuteHitEffect();
  else
    engine::Log::Error("事件帧消息名称必须是hit");
}

void BattleAgentController::SetSortingOrder(int order) {
  if (engine::Armature* a = armatureCom()) a->sortingOrder = order;
}

// The base turns only record the facing; a subclass that mirrors its body overrides them.
void BattleAgentController::TowardsLeft(bool) { towards = MyTowards::Left; }
void BattleAgentController::TowardsRight(bool) { towards = MyTowards::Right; }
void BattleAgentController::TowardsUp(bool) { towards = MyTowards::Up; }
void BattleAgentController::TowardsDown(bool) { towards = MyTowards::Down; }

// Only the horizontal axis is reversed: Right gives Left, while Left, Up and Down all give Right.
MyTowards BattleAgentController::GetReversedTowards() const {
  return towards == MyTowards::Right ? MyTowards::Left : MyTowards::Right;
}

void BattleAgentController::PlayRoleAnim(const std::string& animName, int playTimes, CallBack cb) {
  isIdle = animName == CommonData::roleIdleAnimName;
  // A dead agent accepts only the death animation, so a late callback cannot bring it back to
  // idle. SetAlive must clear isDead before it asks for idle.
  if (isDead && animName != CommonData::roleDieAnimName) return;
  // The wait for the previous animation is cancelled first, so an interrupted animation never runs
  // its callback at the end of the new one.
  StopAnimEndWait();
  engine::Armature* armature = armatureCom();
  if (armature) {
    ListenToKeyFrames(armature);
    armature->Play(animName, playTimes);
  }
  animEndCallBack = cb;
  if (cb) animEndWait_ = engine::StartRoutine(this, ExcuteCallBackAtEndOfRoleAnim(cb));
}

// The routine belongs to this controller and ends with it, so its waits hold it raw:
// a waited-on predicate keeps no handle that a stopped routine would have to release.
engine::Routine BattleAgentController::ExcuteCallBackAtEndOfRoleAnim(CallBack cb) {
  // A missing armature counts as completed; otherwise a body removed during the animation would
  // hold the callback back for good.
  co_await engine::WaitUntil([this] {
    engine::Armature* a = armatureCom();
    return !a || a->isCompleted();
  });
  if (cb) cb();
}

void BattleAgentController::StopAnimEndWait() {
  engine::StopRoutine(animEndWait_);
  animEndWait_ = {};
}

void BattleAgentController::StopAttackWait() {
  engine::StopRoutine(attackWait_);
  attackWait_ = {};
}

// At most one attack wait is pending: arming a new skill replaces the one already waiting.
void BattleAgentController::ArmAttack(ActiveSkill* skill) {
  StopAttackWait();
  attackWait_ = engine::StartRoutine(this, InvokeAttack(skill));
}

// Coroutine parameters are plain pointers: handles are made inside, in the first segment.
engine::Routine BattleAgentController::InvokeAttack(ActiveSkill* skillToUse) {
  engine::Handle<ActiveSkill> skill(skillToUse);
  float elapsed = 0;
  // The interval is fixed when the wait starts, so a later change of time scale affects only the
  // next attack. An attack interval of 1 second at time scale 0.5 waits 2 seconds. The scaler is
  // at least 0.05, so the division is always defined.
  const float interval = (agent ? agent->attackInterval() : 0) / GetRoleAnimTimeScaler();
  while (true) {
    if (elapsed >= interval) {
      // The wait is over: forget it before the next use stops pending waits.
      attackWait_ = {};
      UseSkill(skill.Get());
      co_return;
    }
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

// Stopping everything also ends a running shake and drops pending animation callbacks. The two
// handles are cleared so that later stop calls do not refer to ended routines.
void BattleAgentController::StopRoutinesWhenFightEnd() {
  engine::StopAllRoutines(this);
  attackWait_ = {};
  animEndWait_ = {};
}

void BattleAgentController::SetRoleAnimTimeScale(float scale) {
  if (engine::Armature* a = armatureCom()) a->timeScale = std::max(scale, kMinRoleAnimTimeScale);
}

// Without an armature the scale is 1, which leaves the attack interval unchanged.
float BattleAgentController::GetRoleAnimTimeScaler() const {
  engine::Armature* a = armatureCom();
  return a ? std::max(a->timeScale, kMinRoleAnimTimeScale) : 1.0f;
}

bool BattleAgentController::IsInAnimPlaying() const {
  engine::Armature* a = armatureCom();
  return a && a->isPlaying();
}

void BattleAgentController::PlayShakeAnim() {
  if (!agent || agent->health() <= 0 || !modelActive) return;
  engine::StartRoutine(this, ShakeRoutine());
}

engine::Vector3 BattleAgentController::ShakeOrigin() const { return modelActive->transform()->position(); }

// The body steps back and returns in two phases of 0.05 seconds each. At 3 units per second a
// phase covers 3 * 0.05 = 0.15 units, exactly the shake distance. A mirrored body has direction -1
// and so moves to the right instead of the left.
engine::Routine BattleAgentController::ShakeRoutine() {
  constexpr float kPhaseTime = 0.05f, kDistance = 0.15f, kSpeed = 3.f;
  engine::Handle<engine::GameObject> model = modelActive;
  const bool ownObject = model.Get() == gameObject();
  const engine::Vector3 origin = ShakeOrigin();
  engine::Armature* armature = armatureCom();
  const float direction = armature && armature->flipX ? -1.f : 1.f;
  // The step back keeps the model's depth: a body lifted in front of its cell by its local
  // z must stay in front of the events sharing that cell.
  const engine::Vector3 target{origin.x - kDistance * direction, transform()->position().y, origin.z};
  auto stepToward = [&](engine::Vector3 to) {
    engine::Transform* t = model->transform();
    engine::Vector3 from = t->position();
    engine::Vector3 d = to - from;
    float len = d.magnitude(), step = kSpeed * engine::Time::deltaTime();
    // When this frame's step reaches the point, the body is put exactly on it, so a long frame
    // cannot overshoot.
    t->SetPosition(len <= step || len < 1e-6f ? to : from + d * (step / len));
  };
  for (engine::Vector3 to : {target, origin}) {
    float timer = 0;
    while (timer < kPhaseTime) {
      // The model may be destroyed between frames, so its handle is tested before each use.
      if (!model) co_return;
      stepToward(to);
      timer += engine::Time::deltaTime();
      co_await engine::NextFrame();
    }
  }
  if (!model) co_return;
  // Frame times rarely add up to the exact path, so the end position is set outright. A body that
  // is the controller's own object returns to its starting world position. A child body goes back
  // to local x and y of 0 and keeps its depth, which stays right even if the parent has moved
  // meanwhile.
  if (ownObject)
    model->transform()->SetPosition(origin);
  else
    model->transform()->SetLocalPosition({0, 0, model->transform()->localPosition().z});
}

// The tween takes 0.3 seconds per unit, so a correction of 0.5 units lasts 0.15 seconds.
void BattleAgentController::FixPosTo(engine::Vector3 pos, CallBack callBack) {
  engine::Vector3 from = transform()->position();
  float distance = (pos - from).magnitude();
  auto tween = engine::DoMove(transform(), pos, 0.3f * distance);
  if (callBack) tween->OnComplete(callBack);
}

// Starts no animation itself: it waits for the one now playing, then loops idle and gives control
// of the map back to the player.
void BattleAgentController::ResetToWaitAfterCurrentRoleAnimEnd() {
  engine::Handle<BattleAgentController> self(this);
  CallBack toWait = [self] {
    if (!self) return;
    self->PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
    if (ExploreManager* em = exploreManager()) em->EnableExploreInteractivity();
  };
  animEndWait_ = engine::StartRoutine(this, ExcuteCallBackAtEndOfRoleAnim(toWait));
}

namespace {

const char* HurtColour(HurtType type, bool onPlayer) {
  if (type == HurtType::Physical) return onPlayer ? "red" : "white";
  return onPlayer ? "cyan" : "lightblue";
}

}  // namespace

// A hit of 0 counts as 1, so a fully reduced hit still costs health and shows a number. Health
// changes even when the text is dropped, as it is for a dead agent.
void BattleAgentController::AddHurtAndShow(int hurt, HurtType type, MyTowards textTowards) {
  if (!agent) return;
  if (hurt == 0) hurt = 1;
  agent->SetHealth(agent->health() - hurt);
  const bool onPlayer = IsPlayerSide();
  AddHurtTextToQueue("<color=" + std::string(HurtColour(type, onPlayer)) + ">" + std::to_string(hurt) + "</color>",
                     textTowards);
}

// The text shows the gain as passed in, not the difference in health after SetHealth.
void BattleAgentController::AddHealthGainAndShow(int gain) {
  if (!agent) return;
  agent->SetHealth(agent->health() + gain);
  AddTintTextToQueue("<color=green><size=55>" + std::to_string(gain) + "</size></color>");
}

void BattleAgentController::AddManaGainAndShow(int gain) {
  if (!agent) return;
  agent->SetMana(agent->mana() + gain);
  AddTintTextToQueue("<color=blue><size=55>" + std::to_string(gain) + "</size></color>");
}

namespace {

ExploreTextManager* TextManagerOf(const BattleAgentController& c) {
  return c.agentUICtr ? c.agentUICtr->exploreTextManager.Get() : nullptr;
}

// The text starts at the agent's place on the canvas, with x scaled by the preset height-to-width
// scaler and depth 0.
engine::Vector3 TextBase(const BattleAgentController& c) {
  engine::Vector3 p = MyTool::ToPointInCanvas(c.transform()->position());
  return {p.x * CommonData::scalerToPresetHW(), p.y, 0};
}

}  // namespace

void BattleAgentController::AddHurtTextToQueue(const std::string& text, MyTowards textTowards) {
  if (isDead) return;
  if (ExploreTextManager* m = TextManagerOf(*this)) m->AddHurtText(ExploreText(text, textTowards, TextBase(*this)));
}

void BattleAgentController::AddTintTextToQueue(const std::string& text) {
  if (ExploreTextManager* m = TextManagerOf(*this)) m->AddTintText(ExploreText(text, MyTowards::Left, TextBase(*this)));
}

// The effect comes from the map generator and is parented to this agent's container, where
// AllEffectAnimsIntoPool later finds it. Without a map, or when the generator returns no effect,
// nothing plays and cb is not called here.
void BattleAgentController::SetEffectAnim(const std::string& effectName, CallBack cb, int playTimes, float duration,
                                          bool isProtectedBeforeEnd) {
  if (effectName.empty()) return;
  ExploreManager* em = exploreManager();
  if (!em || !em->newMapGenerator) return;
  EffectAnim* effect = em->newMapGenerator->GetEffectAnim(effectName, effectAnimContainer.Get());
  if (!effect) return;
  effect->isProtectedBeforeEnd = isProtectedBeforeEnd;
  effect->gameObject()->SetActive(true);
  effect->PlayAnim("default", cb, playTimes, duration);
}

void BattleAgentController::AllEffectAnimsIntoPool() {
  ExploreManager* em = exploreManager();
  engine::Transform* container = effectAnimContainer.Get();
  if (!container) return;
  std::vector<engine::Transform*> keep;
  int i = 0;
  while (i < container->childCount()) {
    engine::Transform* child = container->GetChild(i);
    EffectAnim* effect = child ? child->GetComponent<EffectAnim>() : nullptr;
    if (!effect) {
      ++i;
      continue;
    }
    if (effect->isProtectedBeforeEnd || !em || !em->newMapGenerator) {
      keep.push_back(child);
      ++i;
      continue;
    }
    em->newMapGenerator->AddEffectAnimToPool(effect);
    // Pooling normally takes the child out of the container and moves the next one into slot i, so
    // the index advances only if the child is still there. With children A and B, pooling A puts B
    // at 0 and i stays 0.
    if (i < container->childCount() && container->GetChild(i) == child) ++i;
  }
  // Protected effects are detached only after the walk, since removing them during it would shift
  // the indexes. They leave the agent and can play on to their end.
  for (engine::Transform* t : keep)
    if (t->GetComponent<EffectAnim>()->isProtectedBeforeEnd) t->SetParent(nullptr, true);
}

// The order here must match the flags array in RemoveTriggeredSkillExcutor, which pairs list and
// flag by index.
std::vector<std::vector<TriggeredSkillExcutor>*> BattleAgentController::AllTriggerLists() {
  return {&beforeFightTriggerExcutors, &attackTriggerExcutors, &hitTriggerExcutors,
          &beAttackedTriggerExcutors,  &beHitTriggerExcutors,  &fightEndTriggerExcutors};
}

void BattleAgentController::InitTriggeredPassiveSkillCallBacks(BattleAgentController* self,
                                                               BattleAgentController* enemy) {
  if (!self) return;
  self->ClearAllSkillCallBacks();
  if (!self->agent) return;
  // The handles are copied, so a skill that changes the agent's attached skills while registering
  // cannot break this loop.
  std::vector<engine::Handle<TriggeredPassiveSkill>> skills = self->agent->attachedTriggeredSkills;
  for (auto& skill : skills)
    if (skill) skill->AffectAgents(self, enemy);
}

void BattleAgentController::ClearAllSkillCallBacks() {
  for (auto* list : AllTriggerLists()) list->clear();
}

void BattleAgentController::ClearAllEffectStatesAndSkillCallBacks() { ClearAllSkillCallBacks(); }

void BattleAgentController::RemoveTriggeredSkillExcutor(TriggeredPassiveSkill* skill) {
  if (!isInFight || !skill) return;
  const bool flags[] = {skill->beforeFightTrigger, skill->attackTrigger, skill->hitTrigger,
                        skill->beAttackTrigger,    skill->beHitTrigger,  skill->fightEndTrigger};
  auto lists = AllTriggerLists();
  for (size_t i = 0; i < lists.size(); ++i) {
    if (!flags[i]) continue;
    auto& list = *lists[i];
    auto it = std::find_if(list.begin(), list.end(),
                           [skill](const TriggeredSkillExcutor& e) { return e.triggeredSkill == skill; });
    if (it != list.end()) list.erase(it);
  }
}

// A callback may change the list or destroy this controller. The size is therefore read again on
// each pass, the callback is copied before the call, and the handle is tested before the list, a
// member of this object, is touched.
void BattleAgentController::RunTriggerList(std::vector<TriggeredSkillExcutor>& list, BattleAgentController* enemy) {
  engine::Handle<BattleAgentController> self(this);
  for (size_t i = 0; self && i < list.size(); ++i) {
    SkillCallBack cb = list[i].triggeredCallback;
    if (cb) cb(this, enemy);
  }
}

void BattleAgentController::ExcuteBeforeFightSkillCallBacks(BattleAgentController* e) { RunTriggerList(beforeFightTriggerExcutors, e); }
void BattleAgentController::ExcuteAttackSkillCallBacks(BattleAgentController* e) { RunTriggerList(attackTriggerExcutors, e); }
void BattleAgentController::ExcuteHitSkillCallBacks(BattleAgentController* e) { RunTriggerList(hitTriggerExcutors, e); }
void BattleAgentController::ExcuteBeAttackedSkillCallBacks(BattleAgentController* e) { RunTriggerList(beAttackedTriggerExcutors, e); }
void BattleAgentController::ExcuteBeHitSkillCallBacks(BattleAgentController* e) { RunTriggerList(beHitTriggerExcutors, e); }
void BattleAgentController::ExcuteFightEndCallBacks(BattleAgentController* e) { RunTriggerList(fightEndTriggerExcutors, e); }

// A pooled enemy still exists but is inactive, so the handle alone is not enough.
bool BattleAgentController::EnemyPresent() const {
  BattleAgentController* e = enemy.Get();
  return e && !e->gameObject()->isDestroying() && e->gameObject()->activeInHierarchy();
}

void BattleAgentController::SetColliderEnabled(bool enabled) {
  if (boxCollider) boxCollider->SetEnabled(enabled);
}

// The trigger lists are not visited; they are filled again when a fight registers its skills.
void BattleAgentController::Reflect(engine::FieldVisitor& f) {
  f("agent", agent);
  f("enemy", enemy);
  f("agentUICtr", agentUICtr);
  f("isIdle", isIdle);
  f("isInFight", isInFight);
  f("isDead", isDead);
  f("collosionLayer", collosionLayer);
  f("boxCollider", boxCollider);
  f("modelActive", modelActive);
  f("normalAttack", normalAttack);
  f("towards", towards);
  f("effectAnimContainer", effectAnimContainer);
}

}  // namespace Quillmere
