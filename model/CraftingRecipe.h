#pragma once
#include "model/EquipmentModel.h"
#include "model/Item.h"

namespace Quillmere {

// An item kind that stands for the recipe of one equipment piece; its id is the piece's
// id + 400. Owned by whichever list holds it, like every item.
class CraftingRecipe : public Item {
 public:
  int craftItemId = 0;

  // Both leave the recipe as a fresh item; InitWithItemModel fills it.
  explicit CraftingRecipe(int craftItemId) { (void)craftItemId; }
  explicit CraftingRecipe(const EquipmentModel& itemModel) { (void)itemModel; }

  void InitWithItemModel(const EquipmentModel& itemModel);

  template <class V> void Fields(V& v) {
    ItemFields(v);
    v("craftItemId", craftItemId);
  }
};

}  // namespace Quillmere
