#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenSequence.h"
#include "explore/CharacterSmallDetect.h"
#include "foundation/CallBack.h"
#include "foundation/InstancePool.h"

namespace Quillmere {

class BattlePlayerController;

using ObtainCharacterFragmentCallBack = std::function<void(char)>;

// One letter of the floor's spell word lying on the map (cell code 2), bobbing. The
// player's contact, or the line cast into its detector (in stealth), starts its flight:
// it hops, flies into the player, tells the builder its letter once and leaves the map.
// Pooled in the builder's fragment pool.
class CharacterFragment : public engine::Component {
  ENGINE_COMPONENT(CharacterFragment)

 public:
  float floatingInterval = 2;
  float floatingDistance = 0.1f;
  engine::Handle<engine::BoxCollider2D> boxCollider;
  float oriPosY = 0;
  engine::Handle<engine::Transform> fragmentTrans;
  float fragmentFlyDuration = 0.5f;
  char character = 0;
  engine::Vector2 oriPos;
  engine::Handle<InstancePool> characterFragmentPool;
  ObtainCharacterFragmentCallBack obtainCharacterFragmentCallBack;
  engine::Handle<CharacterSmallDetect> characterSmallDetect;
  engine::SequencePtr floatingSequence;

  void Awake() override;
  void SetPool(InstancePool* pool) { characterFragmentPool = pool; }
  void GenerateCharacterFragment(char letter, engine::Vector3 position, ObtainCharacterFragmentCallBack cb);
  void CharacterFragmentFlyToPlayer(BattlePlayerController* battlePlayer);
  void BeginFloating();
  void StopFloating();
  // Frees the cell and goes back to the pool.
  void AddToPool(InstancePool* pool);
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  void Reflect(engine::FieldVisitor& f) override;

 private:
  engine::Routine FlyToPlayer(BattlePlayerController* battlePlayer, CallBack cb);
};

}  // namespace Quillmere
