#pragma once
#include <vector>

#include "model/VyrNPCGoods.h"

namespace Quillmere {

// The goods of a character for one band of five floors: five shop slots, each listing
// the alternatives drawn for that slot.
struct VyrNPCGoodsGroup {
  std::vector<VyrNPCGoods> goodsList_1;
  std::vector<VyrNPCGoods> goodsList_2;
  std::vector<VyrNPCGoods> goodsList_3;
  std::vector<VyrNPCGoods> goodsList_4;
  std::vector<VyrNPCGoods> goodsList_5;

  template <class V> void Fields(V& v) {
    v("goodsList_1", goodsList_1);
    v("goodsList_2", goodsList_2);
    v("goodsList_3", goodsList_3);
    v("goodsList_4", goodsList_4);
    v("goodsList_5", goodsList_5);
  }
};

}  // namespace Quillmere
