#pragma once
#include "foundation/CallBack.h"
#include "model/Item.h"
#include "model/PropertyChange.h"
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

  // Applies the special item, to itemForSpecialOperation for the equipment tools, calling
  // refreshItemDetailCallBack (may be null) with the changed target. No effect yet.
  PropertyChange UseSpecialItem(const std::shared_ptr<Item>& itemForSpecialOperation,
                                const CallBackWithItem& refreshItemDetailCallBack) {
    (void)itemForSpecialOperation;
    (void)refreshItemDetailCallBack;
    return {};
  }

  template <class V> void Fields(V& v) {
    ItemFields(v);
    v("specialItemType", specialItemType);
    v("isShowInBagOnly", isShowInBagOnly);
  }
};

}  // namespace Quillmere
