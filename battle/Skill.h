#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Quillmere {

class BattleAgentController;

enum class SkillType { Active = 0, PermanentPassive = 1, TriggeredPassive = 2 };
enum class TargetAgent { Self = 0, Enemy = 1 };

// A skill on a skill template of the skills package, on a learned skill's object or on a
// monster's template; destroying the object ends a learned skill. The agent that learned
// it keeps a handle. Skills act on fight controllers, never on agents.
class Skill : public engine::Component {
 public:
  std::string skillName;
  std::string sfxName;
  int skillId = 0;
  std::string skillDescription;
  std::string skillIconName;
  std::string selfEffectAnimName;
  std::string enemyEffectAnimName;
  SkillType skillType = SkillType::Active;
  int skillLevel = 1;
  int wordCountToLearn = 0;
  bool hasTriggered = false;

  int upgradeNum() const { return skillLevel; }

  virtual std::string ToString() const { return "[Skill]\n[SkillName]:" + skillName; }
  // Applies the skill for the owner's controller self against enemy (which may be null).
  virtual void AffectAgents(BattleAgentController* self, BattleAgentController* enemy) {
    (void)self;
    (void)enemy;
  }
  // A draw of 0 to 99 over 100, strictly below the chance.
  virtual bool isEffective(float chance) const;
  virtual std::string GetDisplayDescription() const { return {}; }
  // Clears what makes the skill act once per fight (or a limited number of times), so a
  // monster fought again, after an escape or from its pool, acts as new.
  virtual void ClearOnceFlags() { hasTriggered = false; }

  void SkillLevelUp() { ++skillLevel; }
  void DestroySelf();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
