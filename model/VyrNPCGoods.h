#pragma once
#include <memory>

namespace Quillmere {

class Item;

// One offer of a character's shop: an item id, a price multiplier and, for equipment,
// the quality the piece gets. The price is fixed once, from the offered item's price,
// and is not saved.
struct VyrNPCGoods {
  int goodsId = 0;
  float priceFloat = 0;
  int equipmentQuality = 0;

  VyrNPCGoods() = default;
  VyrNPCGoods(int id, float price, int quality) : goodsId(id), priceFloat(price), equipmentQuality(quality) {}

  template <class V> void Fields(V& v) {
    v("goodsId", goodsId);
    v("priceFloat", priceFloat);
    v("equipmentQuality", equipmentQuality);
  }

  // Sets the price from the offered item's own price on the first call: that price when
  // priceFloat is not above the smallest positive float, else price x priceFloat rounded
  // half to even. Later calls keep the price.
  void SetGoodsPriceFromItemPrice(int itemPrice);
  // The offered item, made on the first call (equipment reset to the offer's quality when
  // it is 0 to 3) and kept, with the price fixed from it; null when the id makes no item.
  std::shared_ptr<Item> GetGoodsItem();
  // The price fixed by the first SetGoodsPriceFromItemPrice; 0 before.
  int GetGoodsPrice() const { return goodsPrice; }

 private:
  int goodsPrice = 0;
  bool priceSet = false;
  std::shared_ptr<Item> goodsItem;
};

}  // namespace Quillmere
