#pragma once
#include "model/Item.h"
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

  template <class V> void Fields(V& v) {
    ItemFields(v);
    v("skillId", skillId);
  }
};

}  // namespace Quillmere
