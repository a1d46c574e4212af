#pragma once

namespace Quillmere {

// The saved form of one learned skill.
struct SkillModel {
  int skillId = 0;
  int skillLevel = 0;

  SkillModel() = default;
  SkillModel(int id, int level) : skillId(id), skillLevel(level) {}

  template <class V> void Fields(V& v) {
    v("skillId", skillId);
    v("skillLevel", skillLevel);
  }
  bool operator==(const SkillModel&) const = default;
};

}  // namespace Quillmere
