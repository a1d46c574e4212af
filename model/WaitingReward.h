#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "foundation/RecordJson.h"
#include "model/ItemEnums.h"

namespace Quillmere {

class Item;

// A won item waiting on a floor cell because the bag was full, kept whole (quality,
// rolled gains, gemstones) in the floor's permanent record, so that leaving the floor or
// the game never loses it. The item is stored as the record of its own kind.
struct WaitingReward {
  engine::Vector2 position;
  ItemType itemType = ItemType::Equipment;
  record_json::ordered_json item;

  template <class V> void Fields(V& v) {
    v("position", position);
    v("itemType", itemType);
    v("item", item);
  }

  // The entry of an item on a cell; a spell item (never carried) gives an entry that
  // MakeItem refuses.
  static WaitingReward Of(engine::Vector2 position, const Item& item);
  // The item again; null, logged with the file, when the entry holds no item of a kind
  // the bag carries or its record is not an object, or its count is not positive.
  std::shared_ptr<Item> MakeItem(const std::string& file) const;
  // Whether this entry holds the item at the position.
  bool Holds(engine::Vector2 at, const Item& item) const;
};

}  // namespace Quillmere
