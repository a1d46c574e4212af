#pragma once
#include <string>

#include "model/ItemEnums.h"

namespace Quillmere {

// The fields every item and every item definition carry, in their saved order.
struct ItemFieldSet {
  std::string itemName;
  std::string itemDescription;
  std::string spriteName;
  int itemId = 0;
  ItemType itemType = ItemType::Equipment;
  int itemCount = 0;
  int price = 0;
  bool isNewItem = true;

  template <class V> void ItemFields(V& v) {
    v("itemName", itemName);
    v("itemDescription", itemDescription);
    v("spriteName", spriteName);
    v("itemId", itemId);
    v("itemType", itemType);
    v("itemCount", itemCount);
    v("price", price);
    v("isNewItem", isNewItem);
  }
};

// A read-only item definition as it stands in the item tables; the catalogue owns the
// loaded tables and items are made from them by id.
struct ItemModel : ItemFieldSet {};

}  // namespace Quillmere
