#pragma once
#include "model/ItemModel.h"

namespace Quillmere {

// The definition of a special item: its kind and whether only the bag offers it.
struct SpecialItemModel : ItemModel {
  SpecialItemType specialItemType = SpecialItemType::TuiMoJuanZhou;
  bool isShowInBagOnly = false;

  template <class V> void Fields(V& v) {
    ItemFields(v);
    v("specialItemType", specialItemType);
    v("isShowInBagOnly", isShowInBagOnly);
  }
};

}  // namespace Quillmere
