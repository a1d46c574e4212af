#pragma once
#include <memory>

#include "model/Item.h"
#include "model/SpellItemModel.h"

namespace Quillmere {

// The floor's spell item: the word whose letters lie on the floor and what spelling it
// yields. Made by the floor builder; never carried.
class SpellItem : public Item, public SpellItemFields {
 public:
  SpellItem() = default;
  SpellItem(const SpellItemModel& spellItemModel, int itemCount) : SpellItemFields(spellItemModel) {
    InitBaseProperties(spellItemModel);
    itemType = ItemType::SpellItem;
    this->itemCount = itemCount;
  }

  // The item a correct spelling yields: the item of attachInfo_1, or for equipment a
  // gold-quality piece of the player's grade. Null when the tables hold no such item.
  std::shared_ptr<Item> GenerateItem() const;
};

}  // namespace Quillmere
