#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Quillmere {

enum class SkillType { Active = 0, PermanentPassive = 1, TriggeredPassive = 2 };

// A skill on a skill template of the skills package or on a learned skill's object;
// destroying the object ends a learned skill. The agent that learned it keeps a handle.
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

}  // namespace Quillmere
