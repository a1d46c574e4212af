/*
 * Springs a trap on contact with the player and deals its hurt. The tile's type picks the kind and
 * picture at build; a thorn trap then hurts at once and shows its raised picture briefly, while
 * fire and poison run a routine of timed ticks held in hurtRoutine_. Both kinds hurt through
 * HurtPlayer, which also handles death and the status bar. A player in stealth does not set it
 * off.
 */
#include "explore/Trap.h"

#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "model/Agent.h"

namespace Quillmere {

namespace {
constexpr float kTickInterval = 1;
// Matches the ticks: three of them, 1 s apart, end together with the effect.
constexpr float kEffectDuration = 3;
constexpr float kThornShown = 0.5f;
}  // namespace

void Trap::InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) {
  (void)mapIndex;
  PlaceOnTile(attachedInfo);
  if (mapItemRenderer) mapItemRenderer->SetEnabled(true);
  // A type that is neither fire nor poison becomes a thorn trap.
  trapType = attachedInfo.type == "fireTrap"     ? TrapType::Fire
             : attachedInfo.type == "poisonTrap" ? TrapType::Poison
                                                 : TrapType::Thorn;
  std::shared_ptr<engine::Sprite> picture = trapType == TrapType::Fire     ? fireTrapSprite
                                            : trapType == TrapType::Poison ? poisonTrapSprite
                                                                           : thornTrapOffSprite;
  if (mapItemRenderer && picture) mapItemRenderer->sprite = picture;
}

void Trap::AddToPool(InstancePool* pool) {
  // The ticks run on this object, so a count still going must end before the trap is pooled.
  engine::StopRoutine(hurtRoutine_);
  hurtRoutine_ = {};
  ReturnToPool(pool);
}

// Turning the collider off stops new contacts only; a fire or poison count already running goes on
// to its end.
void Trap::SetTrapOff() {
  if (bc2d) bc2d->SetEnabled(false);
}

void Trap::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject()) return;
  auto* player = other->gameObject()->GetComponent<BattlePlayerController>();
  if (!player) return;
  ReleasePlayer(player);
  MapEventTriggered(true, player);
}

// The contact springs the trap; an entry only matters in stealth, where it releases the player.
void Trap::EnterMapEvent(BattlePlayerController* bp) {
  if (bp && bp->fadeStepsLeft() > 0) ReleasePlayer(bp);
}

void Trap::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  (void)isSuccess;
  ReleasePlayer(bp);
  if (!bp || bp->fadeStepsLeft() > 0) return;
  switch (trapType) {
    case TrapType::Poison:
    case TrapType::Fire: {
      const bool fire = trapType == TrapType::Fire;
      PlayAudio(fire ? CommonData::fireTrapAudioName : CommonData::poisonTrapAudioName);
      // One count per trap: a second contact replaces the first count instead of adding to it.
      // Touched at 0 s and again at 1.5 s, the trap hurts at 1, 2.5, 3.5 and 4.5 s.
      engine::StopRoutine(hurtRoutine_);
      hurtRoutine_ = engine::StartRoutine(
          this, Hurting(bp, fire ? CommonData::burnedEffectName : CommonData::poisonedEffectName,
                        fire ? kFireHurt : kPoisonHurt));
      break;
    }
    case TrapType::Thorn:
      if (mapItemRenderer && thornTrapOnSprite) mapItemRenderer->sprite = thornTrapOnSprite;
      HurtPlayer(bp, kThornHurt);
      PlayAudio(CommonData::thornTrapAudioName);
      engine::StartRoutine(this, ThornBack());
      break;
  }
}

engine::Routine Trap::Hurting(BattlePlayerController* bp, std::string effectName, int hurt) {
  // The player may disappear or die from something else between ticks, so the handle and isDead
  // are tested after each wait.
  engine::Handle<BattlePlayerController> player(bp);
  bp->SetEffectAnim(effectName, nullptr, 0, kEffectDuration, false);
  for (int tick = 0; tick < kTicks; ++tick) {
    co_await engine::WaitForSeconds(kTickInterval);
    if (!player || player->isDead || !HurtPlayer(player.Get(), hurt)) break;
  }
  hurtRoutine_ = {};
}

// Purely the picture: the hurt was dealt on contact, and the thorns drop back after half a second.
engine::Routine Trap::ThornBack() {
  co_await engine::WaitForSeconds(kThornShown);
  if (mapItemRenderer && thornTrapOffSprite) mapItemRenderer->sprite = thornTrapOffSprite;
}

// Also false when there is no agent or the player was dead already, so a caller can stop on false
// in each case. A killing hurt calls AgentDie here, and the status bar is refreshed whether or not
// the player survives.
bool Trap::HurtPlayer(BattlePlayerController* bp, int hurt) {
  if (!bp || !bp->agent || bp->isDead) return false;
  bp->AddHurtAndShow(hurt, HurtType::Physical, bp->GetReversedTowards());
  const bool alive = bp->agent->health() > 0;
  if (!alive) bp->AgentDie();
  if (ExploreManager* em = Driver(); em && em->expUICtr) em->expUICtr->UpdatePlayerStatusBar();
  return alive;
}

void Trap::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("thornTrapOnSprite", thornTrapOnSprite);
  f("thornTrapOffSprite", thornTrapOffSprite);
  f("fireTrapSprite", fireTrapSprite);
  f("poisonTrapSprite", poisonTrapSprite);
  f("trapType", trapType);
}

}  // namespace Quillmere
