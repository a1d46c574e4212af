#pragma once
#include <memory>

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

  // What the correctly spelled word yields: the item of attachInfo_1, or for an equipment
  // reward the first piece of the player's grade and the named type (and weapon type) at
  // Gold quality. Null, logged, when no definition matches.
  std::shared_ptr<Item> GenerateItem() const;
};

}  // namespace Quillmere
