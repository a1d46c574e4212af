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

  static constexpr const char* kBagFullTint = "背包已满";
  static constexpr const char* kNoGemstoneTint = "当前装备未镶嵌宝石";

  // Applies the special item, with its sound; the three equipment tools work on
  // itemForSpecialOperation and call refreshItemDetailCallBack (may be null) with the
  // changed piece, and their result is the player's recompute (every other kind's is
  // empty). tookEffect (may be null) tells the caller whether to spend one: not for the
  // keys and the lock pick (they work only at key doors), a tool without a piece, or
  // gemstones the bag has no room for ("背包已满").
  PropertyChange UseSpecialItem(const std::shared_ptr<Item>& itemForSpecialOperation,
                                const CallBackWithItem& refreshItemDetailCallBack, bool* tookEffect = nullptr);
  // The keys and the lock pick: the bag shows them no use button.
  bool HasNoUseFromBag() const;

  template <class V> void Fields(V& v) {
    ItemFields(v);
    v("specialItemType", specialItemType);
    v("isShowInBagOnly", isShowInBagOnly);
  }
};

}  // namespace Quillmere
