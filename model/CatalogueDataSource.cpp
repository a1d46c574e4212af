#include "model/CatalogueDataSource.h"

#include "foundation/GameDataCenter.h"
#include "model/BuyRecord.h"

namespace Quillmere {

template <class T>
const std::vector<T>& CatalogueDataSource::Table(std::vector<T>& (GameDataCenter::*getter)(), const std::vector<T>& fallback) {
  std::shared_ptr<GameDataCenter> c = catalogue_.lock();
  return c ? ((*c).*getter)() : fallback;
}

const std::vector<EquipmentModel>& CatalogueDataSource::allEquipmentModels() {
  return Table(&GameDataCenter::allEquipmentModels, equipmentModels);
}
const std::vector<ConsumablesModel>& CatalogueDataSource::allConsumablesModels() {
  return Table(&GameDataCenter::allConsumablesModels, consumablesModels);
}
const std::vector<PropertyGemstoneModel>& CatalogueDataSource::allPropertyGemstoneModels() {
  return Table(&GameDataCenter::allPropertyGemstoneModels, propertyGemstoneModels);
}
const std::vector<SkillScrollModel>& CatalogueDataSource::allSkillScrollModels() {
  return Table(&GameDataCenter::allSkillScrollModels, skillScrollModels);
}
const std::vector<SpecialItemModel>& CatalogueDataSource::allSpecialItemModels() {
  return Table(&GameDataCenter::allSpecialItemModels, specialItemModels);
}
const std::vector<SpellItemModel>& CatalogueDataSource::allSpellItemModels() {
  return Table(&GameDataCenter::allSpellItemModels, spellItemModels);
}

int CatalogueDataSource::puzzleCount() {
  std::shared_ptr<GameDataCenter> c = catalogue_.lock();
  return c ? static_cast<int>(c->allPuzzles().size()) : puzzles;
}

bool CatalogueDataSource::bag_2_unlocked() { return BuyRecord::Instance()->bag_2_unlocked; }
bool CatalogueDataSource::bag_3_unlocked() { return BuyRecord::Instance()->bag_3_unlocked; }

}  // namespace Quillmere
