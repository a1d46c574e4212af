#include "explore/CharacterFragment.h"

#include "battle/BattlePlayerController.h"
#include "engine/core/GameObject.h"
#include "explore/ExploreManager.h"
#include "explore/NewMapGenerator.h"
#include "foundation/InstancePool.h"
#include "foundation/Rounding.h"

namespace Quillmere {

void CharacterSmallDetect::SetBoxColliderEnable(bool isEnable) {
  if (bc2d) bc2d->SetEnabled(isEnable);
}

void CharacterSmallDetect::EnterMapEvent(BattlePlayerController* bp) {
  ReleasePlayer(bp);
  if (characterFlyCalBk) characterFlyCalBk();
}

void CharacterFragment::Awake() {
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider2D>();
  if (!characterSmallDetect) characterSmallDetect = GetComponentInChildren<CharacterSmallDetect>(true);
  if (characterSmallDetect) {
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
  oriPos = {position.x, position.y};
  obtainCharacterFragmentCallBack = std::move(cb);
  if (boxCollider) boxCollider->SetEnabled(true);
  if (characterSmallDetect) characterSmallDetect->SetBoxColliderEnable(true);
  if (auto* renderer = GetComponentInChildren<engine::SpriteRenderer>(true))
    renderer->sortingOrder = -RoundToInt(position.y);
}

// The flight into the player comes with the letters' own rules; until then the letter is
// collected at once.
void CharacterFragment::CharacterFragmentFlyToPlayer(BattlePlayerController* battlePlayer) {
  (void)battlePlayer;
  if (boxCollider) boxCollider->SetEnabled(false);
  if (characterSmallDetect) characterSmallDetect->SetBoxColliderEnable(false);
  ObtainCharacterFragmentCallBack cb = obtainCharacterFragmentCallBack;
  char letter = character;
  AddToPool(characterFragmentPool.Get());
  if (cb) cb(letter);
}

void CharacterFragment::AddToPool(InstancePool* pool) {
  if (ExploreManager* em = ExploreManager::Instance(); em && em->newMapGenerator)
    em->newMapGenerator->SetWalkCode({oriPos.x, oriPos.y, 0}, 1);
  if (pool) pool->AddInstanceToPool(gameObject());
}

void CharacterFragment::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject()) return;
  if (auto* player = other->gameObject()->GetComponent<BattlePlayerController>()) CharacterFragmentFlyToPlayer(player);
}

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
