#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/Component.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/Renderable.h"

namespace Quillmere {

class MapMonster;

// The sensor in front of a map monster, one per facing: an outline drawn by its animation
// whose edge makes the monster notice the player crossing it. Shown (and sensing) only on
// the side the wandering monster faces.
class MonsterAlertArea : public engine::Component {
  ENGINE_COMPONENT(MonsterAlertArea)

 public:
  engine::Handle<MapMonster> mapMonster;
  engine::Handle<engine::Armature> alertAreaTint;
  engine::Handle<engine::Renderable> mr;
  engine::Handle<engine::EdgeCollider2D> ec2D;

  // Finds the animation, the picture of the child "detect" and the edge; the edge starts off.
  void InitializeAlertArea();
  void ShowAlerAreaTint();
  void HideAlertAreaTint();
  void DisableAlertDetect();

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
