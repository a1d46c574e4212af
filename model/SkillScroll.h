#pragma once
#include "model/Item.h"
#include "model/PropertyChange.h"
#include "model/SkillScrollModel.h"

namespace Quillmere {

// A scroll in the bag that teaches one skill; scrolls never stack.
class SkillScroll : public Item {
 public:
  int skillId = 0;

  SkillScroll() = default;
  SkillScroll(const SkillScrollModel& skillScrollModel, int itemCount) : skillId(skillScrollModel.skillId) {
    InitBaseProperties(skillScrollModel);
    itemType = ItemType::SkillScroll;
    this->itemCount = itemCount;
  }

  static constexpr const char* kSkillsFullTint = "只能学习6个技能";
  static constexpr const char* kSkillLearnedTint = "不能重复学习技能";

  // Teaches the scroll's skill (a permanent passive skill recomputes the properties, whose
  // change is returned); in a fight the skill buttons are rebuilt. With six skills learned,
  // or this one known already, it says so and takes no effect; tookEffect (may be null)
  // tells the caller whether to spend the scroll.
  PropertyChange UseSkillScroll(bool* tookEffect = nullptr);

  template <class V> void Fields(V& v) {
    ItemFields(v);
    v("skillId", skillId);
  }
};

}  // namespace Quillmere
