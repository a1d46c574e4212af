#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/ItemModel.h"

namespace Quillmere {

class Equipment;

// Everything the player can carry, made from a read-only definition by its id. An item
// belongs to whichever list holds it: the bag, a slot, a map reward or a goods offer.
class Item : public ItemFieldSet {
 public:
  virtual ~Item() = default;

  // A new item of the kind the id band names, from its definition; null when there is
  // none (ids of 700 and more silently, missing definitions with a logged error).
  static std::shared_ptr<Item> NewItemWith(int itemId, int itemCount);
  // One random piece or gemstone out of four equally likely id bands.
  static std::shared_ptr<Item> GetRandomItem();
  // One new piece of every equipment definition, in table order.
  static std::vector<std::shared_ptr<Equipment>> GetAllEquipments();

  void InitBaseProperties(const ItemModel& model);
  virtual std::string ToString() const { return "[Item]:" + itemName; }

 protected:
  Item() = default;
  Item(const Item&) = default;
  Item& operator=(const Item&) = default;
};

}  // namespace Quillmere
