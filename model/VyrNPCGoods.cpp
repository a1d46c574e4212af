#include "model/VyrNPCGoods.h"

#include <limits>

#include "foundation/Rounding.h"

namespace Quillmere {

void VyrNPCGoods::SetGoodsPriceFromItemPrice(int itemPrice) {
  if (priceSet) return;
  priceSet = true;
  goodsPrice = priceFloat <= std::numeric_limits<float>::denorm_min()
                   ? itemPrice
                   : RoundToInt(static_cast<float>(itemPrice) * priceFloat);
}

}  // namespace Quillmere
