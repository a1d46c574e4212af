/*
 * Turns an item id into a new item: the id's band picks the definition table and the concrete
 * class, and a search of that table supplies the definition to construct from. Random items take
 * the same path.
 */
#include "model/Item.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "model/Consumables.h"
#include "model/Equipment.h"
#include "model/FormatText.h"
#include "model/ModelDataSource.h"
#include "model/PropertyGemstone.h"
#include "model/SkillScroll.h"
#include "model/SpecialItem.h"

namespace Quillmere {

namespace {
// Linear search in which the first definition with the id wins. The count goes to the constructor
// unchecked.
template <class Kind, class Model>
std::shared_ptr<Item> MakeFrom(const std::vector<Model>& models, int itemId, int itemCount) {
  for (const Model& m : models)
    if (m.itemId == itemId) return std::make_shared<Kind>(m, itemCount);
  engine::Log::Error(FormatText("未找到id为{0}的物品", itemId));
  return nullptr;
}
}  // namespace

std::shared_ptr<Item> Item::NewItemWith(int itemId, int itemCount) {
  ModelDataSource& data = ModelDataSource::Current();
  // The tests run upward, so each needs only its upper bound: 450 fails the first two and becomes
  // a PropertyGemstone.
  if (itemId < 300) return MakeFrom<Equipment>(data.allEquipmentModels(), itemId, itemCount);
  if (itemId < 400) return MakeFrom<Consumables>(data.allConsumablesModels(), itemId, itemCount);
  if (itemId < 500) return MakeFrom<PropertyGemstone>(data.allPropertyGemstoneModels(), itemId, itemCount);
  if (itemId < 600) return MakeFrom<SkillScroll>(data.allSkillScrollModels(), itemId, itemCount);
  if (itemId < 700) return MakeFrom<SpecialItem>(data.allSpecialItemModels(), itemId, itemCount);
  return nullptr;
}

// Bands are drawn before ids, so an id in the narrow 100 band comes up more often than one in the
// 0 band. The result is null when the drawn id has no definition.
std::shared_ptr<Item> Item::GetRandomItem() {
  static constexpr int kBands[4][2] = {{0, 60}, {100, 120}, {200, 260}, {400, 460}};
  const auto& band = kBands[engine::Random::Range(0, 4)];
  return NewItemWith(engine::Random::Range(band[0], band[1]), 1);
}

std::vector<std::shared_ptr<Equipment>> Item::GetAllEquipments() {
  std::vector<std::shared_ptr<Equipment>> pieces;
  for (const EquipmentModel& m : ModelDataSource::Current().allEquipmentModels())
    if (m.itemType == ItemType::Equipment) pieces.push_back(std::make_shared<Equipment>(m, 1));
  return pieces;
}

// Leaves itemCount and isNewItem as they are, since they belong to the item and not to its
// definition.
void Item::InitBaseProperties(const ItemModel& model) {
  itemId = model.itemId;
  itemName = model.itemName;
  itemDescription = model.itemDescription;
  spriteName = model.spriteName;
  itemType = model.itemType;
  price = model.price;
}

}  // namespace Quillmere
