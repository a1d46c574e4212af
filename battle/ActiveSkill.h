#pragma once
#include "battle/Skill.h"

namespace Quillmere {

// A skill the agent uses in a fight, the plain attack among them.
class ActiveSkill : public Skill {
  ENGINE_COMPONENT(ActiveSkill)
 public:
  ActiveSkill() { skillType = SkillType::Active; }
};

}  // namespace Quillmere
