#pragma once
#include <string>

#include "tests/battle/SkillFixture.h"

namespace testing_support {

// A skill fight whose player learns, upgrades and forgets skills of the authored table
// through its own operations, by class name.
class PlayerSkillTest : public SkillTest {
 protected:
  // The template of the skill class.
  Quillmere::Skill* Template(const std::string& className) {
    for (Quillmere::Skill* s : data().skills)
      if (s && className == s->TypeName()) return s;
    ADD_FAILURE() << "no template of " << className;
    return nullptr;
  }

  // Learns the skill through the player and upgrades it to the level.
  Quillmere::Skill* Learn(const std::string& className, int level = 1) {
    Quillmere::Skill* model = Template(className);
    if (!model) return nullptr;
    player_->LearnSkill(model->skillId);
    if (player_->allLearnedSkills.empty()) return nullptr;
    Quillmere::Skill* skill = player_->allLearnedSkills.back().Get();
    player_->skillNumLeft = 100;
    while (skill && skill->skillLevel < level) player_->UpgradeSkill(skill);
    return skill;
  }

  void ForgetAll() {
    while (!player_->allLearnedSkills.empty()) player_->ForgetSkill(player_->allLearnedSkills.back().Get());
  }

  void StartFight() {
    bp->InitTriggeredPassiveSkillCallBacks(bp, monster);
    monster->InitTriggeredPassiveSkillCallBacks(monster, bp);
  }
};

}  // namespace testing_support
