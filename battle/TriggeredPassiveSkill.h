#pragma once
#include "battle/Skill.h"

namespace Quillmere {

// A skill that joins its owner's trigger lists when a fight starts.
class TriggeredPassiveSkill : public Skill {
  ENGINE_COMPONENT(TriggeredPassiveSkill)
 public:
  TriggeredPassiveSkill() { skillType = SkillType::TriggeredPassive; }
};

}  // namespace Quillmere
