#pragma once

namespace Quillmere {

class Skill;

// Makes learned skills from the catalogue's skill templates.
class SkillGenerator {
 public:
  // A copy of the template with that id, named like it, at the given level; null when no
  // template has the id.
  static Skill* GenerateSkill(int skillId, int skillLevel);
};

}  // namespace Quillmere
