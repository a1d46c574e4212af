#pragma once
#include "battle/BattleAgentUIController.h"
#include "engine/ui/Text.h"

namespace Quillmere {

class Monster;

// The status plane of the monster being fought, on "ExploreCanvas": name, health and the
// four fight properties, bound by the monster's fight controller at each fight.
class BattleMonsterUIController : public BattleAgentUIController {
  ENGINE_COMPONENT(BattleMonsterUIController)
 public:
  engine::Handle<engine::Text> monsterNameText;
  engine::Handle<Monster> monster;
  engine::Handle<engine::GameObject> monsterStatusPlane;
  engine::Handle<engine::Text> attackText;
  engine::Handle<engine::Text> magicAttackText;
  engine::Handle<engine::Text> armorText;
  engine::Handle<engine::Text> magicResistText;

  void SetUpMonsterStatusPlane(Monster* shown);
  void UpdateAgentStatusPlane() override;
  // The HUD hides the battle plane that holds this one.
  void QuitFightPlane() override {}

  void Reflect(engine::FieldVisitor& f) override;

 private:
  void ShowProperties();
};

}  // namespace Quillmere
