#pragma once
#include "battle/ActiveSkill.h"
#include "model/PropertyType.h"

namespace Quillmere {

class Agent;

// An active skill that changes one property of its user or of the enemy until the fight
// ends, recording the change in the agent's skill-change layer.
class PropertyChangeSkill : public ActiveSkill {
  ENGINE_COMPONENT(PropertyChangeSkill)
 public:
  PropertyType propertyType = PropertyType::Attack;
  bool canOverlay = false;
  float change = 0;
  TargetAgent target = TargetAgent::Self;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  void Reflect(engine::FieldVisitor& f) override;

  // Changes the agent's property by change and returns the tint text of the change.
  static std::string ChangeProperty(Agent& agent, PropertyType type, float change);
};

}  // namespace Quillmere
