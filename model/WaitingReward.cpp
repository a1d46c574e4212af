/*
 * Converts items to records that can be saved and back again. Of stores the item's kind beside a
 * record written by Write; MakeItem uses that kind to choose the type Read fills, then checks the
 * result. Holds writes the given item afresh and compares records, so it needs no live link to the
 * item that was stored.
 */
#include "model/WaitingReward.h"

#include "engine/core/Log.h"
#include "model/Consumables.h"
#include "model/Equipment.h"
#include "model/PropertyGemstone.h"
#include "model/SkillScroll.h"
#include "model/SpecialItem.h"

namespace Quillmere {

namespace {

// Fills a default-made item of the given kind from the record; the file name is passed on to the
// record reader.
template <class Kind>
std::shared_ptr<Item> Read(const record_json::ordered_json& json, const std::string& file) {
  auto item = std::make_shared<Kind>();
  RecordFromJson(json, *item, file);
  return item;
}

// The casts find the item's concrete type, so that the record is written from that type and not
// from the Item base. A kind not listed gives a JSON null, which MakeItem turns away because it is
// not an object.
record_json::ordered_json Write(const Item& item) {
  if (auto* e = dynamic_cast<const Equipment*>(&item)) return RecordToJson(*e);
  if (auto* c = dynamic_cast<const Consumables*>(&item)) return RecordToJson(*c);
  if (auto* g = dynamic_cast<const PropertyGemstone*>(&item)) return RecordToJson(*g);
  if (auto* s = dynamic_cast<const SkillScroll*>(&item)) return RecordToJson(*s);
  if (auto* s = dynamic_cast<const SpecialItem*>(&item)) return RecordToJson(*s);
  return nullptr;
}

}  // namespace

WaitingReward WaitingReward::Of(engine::Vector2 position, const Item& item) {
  WaitingReward entry;
  entry.position = position;
  entry.itemType = item.itemType;
  entry.item = Write(item);
  return entry;
}

std::shared_ptr<Item> WaitingReward::MakeItem(const std::string& file) const {
  std::shared_ptr<Item> made;
  if (item.is_object()) {
    switch (itemType) {
      case ItemType::Equipment: made = Read<Equipment>(item, file); break;
      case ItemType::Consumables: made = Read<Consumables>(item, file); break;
      case ItemType::PropertyGemstone: made = Read<PropertyGemstone>(item, file); break;
      case ItemType::SkillScroll: made = Read<SkillScroll>(item, file); break;
      case ItemType::SpecialItem: made = Read<SpecialItem>(item, file); break;
      default: break;
    }
  }
  // The kind is checked again because the record may carry its own itemType, which can differ from
  // the entry's. An unknown kind, a non-object record and a count of 0 all end in the warning
  // below.
  if (made && made->itemCount > 0 && made->itemType == itemType) return made;
  engine::Log::Warning(file + ": a waiting reward at (" + std::to_string(position.x) + ", " +
                       std::to_string(position.y) + ") holds no item the bag can carry; dropped");
  return nullptr;
}

bool WaitingReward::Holds(engine::Vector2 at, const Item& held) const {
  // Equality is by content: two separate items with the same record match, while an item whose
  // recorded fields have changed since Of no longer does.
  return position == at && itemType == held.itemType && item == Write(held);
}

}  // namespace Quillmere
