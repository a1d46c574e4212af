/*
 * Fills a recipe from its equipment piece: piece 12 gives recipe item 412, whose craftItemId 12
 * points back.
 */
#include "model/CraftingRecipe.h"

namespace Quillmere {

void CraftingRecipe::InitWithItemModel(const EquipmentModel& itemModel) {
  craftItemId = itemModel.itemId;
  spriteName = "craftingRecipes";
  itemName = itemModel.itemName;
  itemDescription = itemModel.itemDescription;
  itemId = itemModel.itemId + 400;
  itemCount = 1;
}

}  // namespace Quillmere
