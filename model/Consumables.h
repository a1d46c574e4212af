#pragma once
#include "model/ConsumablesModel.h"
#include "model/Item.h"
#include "model/PropertyChange.h"

namespace Quillmere {

class BattleAgentController;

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

  // Applies the consumable to the player; with a fight controller its heals show on the
  // map. No effect yet: the change is empty.
  PropertyChange UseConsumables(BattleAgentController* battleAgentController) {
    (void)battleAgentController;
    return {};
  }

  template <class V> void Fields(V& v) {
    ItemFields(v);
    GainFields(v);
  }
};

}  // namespace Quillmere
