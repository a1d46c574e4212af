#pragma once
#include "model/Item.h"
#include "model/SpecialItemModel.h"

namespace Quillmere {

// A stack of special items (keys, tools, luck charms...) in the bag.
class SpecialItem : public Item {
 public:
  SpecialItemType specialItemType = SpecialItemType::TuiMoJuanZhou;
  bool isShowInBagOnly = false;

  SpecialItem() = default;
  SpecialItem(const SpecialItemModel& specialItemModel, int itemCount)
      : specialItemType(specialItemModel.specialItemType), isShowInBagOnly(specialItemModel.isShowInBagOnly) {
    InitBaseProperties(specialItemModel);
    itemType = ItemType::SpecialItem;
    this->itemCount = itemCount;
  }

  template <class V> void Fields(V& v) {
    ItemFields(v);
    v("specialItemType", specialItemType);
    v("isShowInBagOnly", isShowInBagOnly);
  }
};

}  // namespace Quillmere
