#pragma once
#include "model/ItemModel.h"

namespace Quillmere {

// The definition of a skill scroll: the skill it teaches.
struct SkillScrollModel : ItemModel {
  int skillId = 0;

  template <class V> void Fields(V& v) {
    ItemFields(v);
    v("skillId", skillId);
  }
};

}  // namespace Quillmere
