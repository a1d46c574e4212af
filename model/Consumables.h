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

  // Applies the consumable to the player: heals, experience and permanent raises (each
  // also on the saved base, so it outlives a recompute). With a fight controller (the
  // quick-use strip) the heals show on the map; without (the bag) they are silent. A
  // consumable always takes effect; the caller spends it, checks for a level-up and plays
  // audioName.
  PropertyChange UseConsumables(BattleAgentController* battleAgentController);

  template <class V> void Fields(V& v) {
    ItemFields(v);
    GainFields(v);
  }
};

}  // namespace Quillmere
