#pragma once
#include "battle/BattleAgentUIController.h"

namespace Quillmere {

class Monster;

// The status plane of the monster being fought, on "ExploreCanvas".
class BattleMonsterUIController : public BattleAgentUIController {
  ENGINE_COMPONENT(BattleMonsterUIController)
 public:
  engine::Handle<Monster> monster;
  engine::Handle<engine::GameObject> monsterStatusPlane;

  void SetUpMonsterStatusPlane(Monster* shown);
  void UpdateAgentStatusPlane() override {}

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
