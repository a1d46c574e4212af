#pragma once
#include "model/ConsumablesModel.h"
#include "model/Item.h"

namespace Quillmere {

// A stack of potions or food in the bag; its gains are copied from its definition.
class Consumables : public Item, public ConsumablesGains {
 public:
  Consumables() = default;
  Consumables(const ConsumablesModel& consumablesModel, int itemCount)
      : ConsumablesGains(consumablesModel) {
    InitBaseProperties(consumablesModel);
    itemType = ItemType::Consumables;
    this->itemCount = itemCount;
  }

  template <class V> void Fields(V& v) {
    ItemFields(v);
    GainFields(v);
  }
};

}  // namespace Quillmere
