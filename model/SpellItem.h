#pragma once
#include "model/Item.h"
#include "model/SpellItemModel.h"

namespace Quillmere {

// The floor's hidden spell word, held by the floor builder while the floor lasts; never saved.
class SpellItem : public Item, public SpellItemFields {
 public:
  SpellItem() = default;
  SpellItem(const SpellItemModel& spellItemModel, int itemCount) : SpellItemFields(spellItemModel) {
    InitBaseProperties(spellItemModel);
    itemType = ItemType::SpellItem;
    this->itemCount = itemCount;
  }
};

}  // namespace Quillmere
