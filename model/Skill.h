#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Quillmere {

class BattleAgentController;

enum class SkillType { Active = 0, PermanentPassive = 1, TriggeredPassive = 2 };

// A skill on a skill template or on a learned skill's object; destroying the object ends
// a learned skill. Only what the player model needs lives here: ids, level and kind.
class Skill : public engine::Component {
 public:
  int skillId = 0;
  SkillType skillType = SkillType::Active;
  int skillLevel = 0;
  std::string skillName;
  std::string skillIconName;

  void Reflect(engine::FieldVisitor& f) override {
    f("skillId", skillId);
    f("skillType", skillType);
    f("skillLevel", skillLevel);
    f("skillName", skillName);
    f("skillIconName", skillIconName);
  }
};

class ActiveSkill : public Skill {
  ENGINE_COMPONENT(ActiveSkill)
 public:
  ActiveSkill() { skillType = SkillType::Active; }
};

// A skill that lays its effect on its agent's current properties in every recompute.
class PermanentPassiveSkill : public Skill {
  ENGINE_COMPONENT(PermanentPassiveSkill)
 public:
  PermanentPassiveSkill() { skillType = SkillType::PermanentPassive; }
  // Adds the skill's level-scaled amounts to self's agent through its clamping setters;
  // enemy may be null.
  virtual void AffectAgents(BattleAgentController* self, BattleAgentController* enemy) {
    (void)self;
    (void)enemy;
  }
};

class TriggeredPassiveSkill : public Skill {
  ENGINE_COMPONENT(TriggeredPassiveSkill)
 public:
  TriggeredPassiveSkill() { skillType = SkillType::TriggeredPassive; }
};

}  // namespace Quillmere
