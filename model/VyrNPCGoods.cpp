/*
 * Makes a shop offer's item on demand and fixes its price along the way. GetGoodsItem builds and
 * keeps the item, then passes its price to SetGoodsPriceFromItemPrice, where priceSet lets only
 * the first price count.
 */
#include "model/VyrNPCGoods.h"

#include <limits>

#include "foundation/Rounding.h"
#include "model/Equipment.h"

namespace Quillmere {

void VyrNPCGoods::SetGoodsPriceFromItemPrice(int itemPrice) {
  if (priceSet) return;
  priceSet = true;
  // A multiplier of 0 means the item's own price, not a free item; 25 at 0.5 is 12.5 and gives 12.
  goodsPrice = priceFloat <= std::numeric_limits<float>::denorm_min()
                   ? itemPrice
                   : RoundToInt(static_cast<float>(itemPrice) * priceFloat);
}

std::shared_ptr<Item> VyrNPCGoods::GetGoodsItem() {
  if (goodsItem) return goodsItem;
  goodsItem = Item::NewItemWith(goodsId, 1);
  // A failed make leaves goodsItem null and the price unset, so the next call tries again.
  if (!goodsItem) return nullptr;
  if (auto* equipment = dynamic_cast<Equipment*>(goodsItem.get()); equipment && equipmentQuality >= 0 && equipmentQuality <= 3)
    equipment->ResetPropertiesByQuality(static_cast<EquipmentQuality>(equipmentQuality));
  // Read after the quality reset, so the price fixed is the one the reset leaves.
  SetGoodsPriceFromItemPrice(goodsItem->price);
  return goodsItem;
}

}  // namespace Quillmere
