/*
 * Runs a letter pickup from placement through bobbing and flight to its return to the pool. Body
 * contact and the child detector both lead to CharacterFragmentFlyToPlayer, which shuts off both
 * colliders and starts a routine spread over many frames. When the routine ends it reports the
 * letter and then calls AddToPool. GenerateCharacterFragment turns the colliders back on and
 * restarts the bobbing, so a reused fragment must go through it.
 */
#include "explore/CharacterFragment.h"

#include "battle/BattlePlayerController.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "explore/ExploreManager.h"
#include "explore/NewMapGenerator.h"
#include "foundation/InstancePool.h"
#include "foundation/Rounding.h"

namespace Quillmere {

void CharacterSmallDetect::SetBoxColliderEnable(bool isEnable) {
  if (bc2d) bc2d->SetEnabled(isEnable);
}

void CharacterSmallDetect::EnterMapEvent(BattlePlayerController* bp) {
  // The player is released whether or not a callback is set.
  ReleasePlayer(bp);
  if (characterFlyCalBk) characterFlyCalBk();
}

void CharacterFragment::Awake() {
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider2D>();
  if (!characterSmallDetect) characterSmallDetect = GetComponentInChildren<CharacterSmallDetect>(true);
  if (characterSmallDetect) {
    // The detector keeps this callback, so it holds a handle to the fragment and tests it at each
    // call.
    engine::Handle<CharacterFragment> self(this);
    characterSmallDetect->InitSmallDetect([self] {
      ExploreManager* em = ExploreManager::Instance();
      if (self && em) self->CharacterFragmentFlyToPlayer(em->battlePlayerCtr.Get());
    });
  }
}

void CharacterFragment::GenerateCharacterFragment(char letter, engine::Vector3 position,
                                                  ObtainCharacterFragmentCallBack cb) {
  gameObject()->SetActive(true);
  character = letter;
  transform()->SetPosition(position);
  // The flight moves the transform, so the starting place is kept for AddToPool to free the right
  // cell.
  oriPos = {position.x, position.y};
  obtainCharacterFragmentCallBack = std::move(cb);
  if (boxCollider) boxCollider->SetEnabled(true);
  if (characterSmallDetect) characterSmallDetect->SetBoxColliderEnable(true);
  // A lower y gets a higher sorting order: -1 at y 1, against -3 at y 3.
  if (auto* renderer = GetComponentInChildren<engine::SpriteRenderer>(true))
    renderer->sortingOrder = -RoundToInt(position.y);
  BeginFloating();
}

void CharacterFragment::BeginFloating() {
  // Ends any earlier sequence first, so two never move the same transform.
  StopFloating();
  if (!fragmentTrans) return;
  floatingSequence = engine::Sequence();
  // One cycle is a rise and a fall of floatingInterval each, 4 s with the default of 2.
  floatingSequence->Append(engine::DoLocalMoveY(fragmentTrans.Get(), oriPosY + floatingDistance, floatingInterval))
      ->Append(engine::DoLocalMoveY(fragmentTrans.Get(), oriPosY, floatingInterval))
      ->SetLoops(-1);
}

void CharacterFragment::StopFloating() {
  if (floatingSequence) floatingSequence->Kill(false);
  floatingSequence = nullptr;
  if (!fragmentTrans) return;
  engine::Vector3 p = fragmentTrans->localPosition();
  // Killing the sequence can leave the letter partway up, so its height is put back to oriPosY.
  fragmentTrans->SetLocalPosition({p.x, oriPosY, p.z});
}

// With both colliders off at once, a fragment gives its letter exactly once.
void CharacterFragment::CharacterFragmentFlyToPlayer(BattlePlayerController* battlePlayer) {
  // Returning before anything changes leaves the letter bobbing, with its colliders as they were,
  // for a later contact.
  if (!battlePlayer) return;
  StopFloating();
  if (boxCollider) boxCollider->SetEnabled(false);
  if (characterSmallDetect) characterSmallDetect->SetBoxColliderEnable(false);
  engine::Handle<CharacterFragment> self(this);
  engine::StartRoutine(this, FlyToPlayer(battlePlayer, [self] {
                         if (self && self->obtainCharacterFragmentCallBack)
                           self->obtainCharacterFragmentCallBack(self->character);
                       }));
}

// A hop of 0.25 up and back in 1 s, then a flight that reaches the player in at most
// fragmentFlyDuration; it starts only once game time runs at normal speed.
engine::Routine CharacterFragment::FlyToPlayer(BattlePlayerController* battlePlayer, CallBack cb) {
  // The player may go away between frames, so the routine keeps a handle instead of the raw
  // pointer.
  engine::Handle<BattlePlayerController> player(battlePlayer);
  co_await engine::WaitUntil([] { return engine::Time::timeScale() == 1; });
  constexpr float kHopSpeed = 0.5f, kHopUp = 0.5f, kHopEnd = 1;
  for (float timer = 0; timer < kHopEnd;) {
    const float dt = engine::Time::deltaTime();
    engine::Vector3 p = transform()->position();
    transform()->SetPosition({p.x, p.y + (timer < kHopUp ? kHopSpeed : -kHopSpeed) * dt, p.z});
    timer += dt;
    co_await engine::NextFrame();
  }
  auto distance = [&] {
    // A lost player counts as distance 0, which ends the loop before player is dereferenced; the
    // letter is still reported.
    if (!player) return 0.0f;
    engine::Vector3 a = transform()->position(), b = player->transform()->position();
    return engine::Vector2(b.x - a.x, b.y - a.y).magnitude();
  };
  float leftTime = fragmentFlyDuration, passedTime = 0;
  while (distance() > 0.5f && leftTime > 0) {
    const float dt = engine::Time::deltaTime();
    engine::Vector3 a = transform()->position(), b = player->transform()->position();
    // Covers dt / leftTime of the remaining gap, aiming afresh each frame so a moving player is
    // followed. With a gap of 5, 0.5 s left and dt 0.1, the step is 1; next frame it is 0.1 / 0.4
    // of the remaining 4, again 1. The loop's leftTime > 0 test keeps the division valid.
    transform()->SetPosition({a.x + (b.x - a.x) / leftTime * dt, a.y + (b.y - a.y) / leftTime * dt, 0});
    passedTime += dt;
    leftTime = fragmentFlyDuration - passedTime;
    co_await engine::NextFrame();
  }
  // Must come before AddToPool, since a pooled fragment can be given a new letter and callback.
  if (cb) cb();
  AddToPool(characterFragmentPool.Get());
}

void CharacterFragment::AddToPool(InstancePool* pool) {
  StopFloating();
  if (boxCollider) boxCollider->SetEnabled(false);
  // Uses the stored starting place, because by now the transform is usually near the player.
  if (ExploreManager* em = ExploreManager::Instance(); em && em->newMapGenerator)
    em->newMapGenerator->SetWalkCode({oriPos.x, oriPos.y, 0}, 1);
  if (characterSmallDetect) characterSmallDetect->SetBoxColliderEnable(false);
  if (pool) pool->AddInstanceToPool(gameObject());
  else gameObject()->SetActive(false);
}

void CharacterFragment::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject()) return;
  // Colliders of objects without a BattlePlayerController are ignored.
  if (auto* player = other->gameObject()->GetComponent<BattlePlayerController>()) CharacterFragmentFlyToPlayer(player);
}

// Only setup fields are visited; the letter, starting place, callback and running sequence are set
// anew by GenerateCharacterFragment.
void CharacterFragment::Reflect(engine::FieldVisitor& f) {
  f("floatingInterval", floatingInterval);
  f("floatingDistance", floatingDistance);
  f("boxCollider", boxCollider);
  f("oriPosY", oriPosY);
  f("fragmentTrans", fragmentTrans);
  f("fragmentFlyDuration", fragmentFlyDuration);
  f("characterFragmentPool", characterFragmentPool);
  f("characterSmallDetect", characterSmallDetect);
}

}  // namespace Quillmere
