/*
 * Answers the model's questions by forwarding them and stores no game data of its own. Item
 * tables, skills and the puzzle count go through a weak pointer that is locked anew for each
 * question, with the unset source as the fallback. Bag pages and word counts come from their own
 * singletons, so they do not depend on the catalogue being alive.
 */
#include "model/CatalogueDataSource.h"

#include "foundation/GameDataCenter.h"
#include "model/BuyRecord.h"
#include "words/LearningInfo.h"

namespace Quillmere {

// The two member pointers name the same table on either source. Both arms of the conditional are
// lvalues, so it yields a reference and no table is copied. The lock covers the call alone: the
// reference handed out holds no share in the catalogue.
template <class T>
const std::vector<T>& CatalogueDataSource::Table(std::vector<T>& (GameDataCenter::*getter)(),
                                                 const std::vector<T>& (ModelDataSource::*unset)()) {
  std::shared_ptr<GameDataCenter> c = catalogue_.lock();
  return c ? ((*c).*getter)() : (Unset().*unset)();
}

const std::vector<EquipmentModel>& CatalogueDataSource::allEquipmentModels() {
  return Table(&GameDataCenter::allEquipmentModels, &ModelDataSource::allEquipmentModels);
}
const std::vector<ConsumablesModel>& CatalogueDataSource::allConsumablesModels() {
  return Table(&GameDataCenter::allConsumablesModels, &ModelDataSource::allConsumablesModels);
}
const std::vector<PropertyGemstoneModel>& CatalogueDataSource::allPropertyGemstoneModels() {
  return Table(&GameDataCenter::allPropertyGemstoneModels, &ModelDataSource::allPropertyGemstoneModels);
}
const std::vector<SkillScrollModel>& CatalogueDataSource::allSkillScrollModels() {
  return Table(&GameDataCenter::allSkillScrollModels, &ModelDataSource::allSkillScrollModels);
}
const std::vector<SpecialItemModel>& CatalogueDataSource::allSpecialItemModels() {
  return Table(&GameDataCenter::allSpecialItemModels, &ModelDataSource::allSpecialItemModels);
}
const std::vector<SpellItemModel>& CatalogueDataSource::allSpellItemModels() {
  return Table(&GameDataCenter::allSpellItemModels, &ModelDataSource::allSpellItemModels);
}

// Returns its list by value, so it can not go through Table, which hands out references.
std::vector<Skill*> CatalogueDataSource::allSkills() {
  std::shared_ptr<GameDataCenter> c = catalogue_.lock();
  return c ? c->allSkills() : Unset().allSkills();
}

int CatalogueDataSource::puzzleCount() {
  std::shared_ptr<GameDataCenter> c = catalogue_.lock();
  return c ? static_cast<int>(c->allPuzzles().size()) : Unset().puzzleCount();
}

// The record is fetched on each call, so an unlock made during the run shows at the next question.
bool CatalogueDataSource::bag_2_unlocked() {
  const BuyRecord* record = BuyRecord::Instance();
  return record && record->bag_2_unlocked;
}
bool CatalogueDataSource::bag_3_unlocked() {
  const BuyRecord* record = BuyRecord::Instance();
  return record && record->bag_3_unlocked;
}

int CatalogueDataSource::learnedWordCount() { return LearningInfo::Instance()->learnedWordCount(); }
int CatalogueDataSource::ungraspedWordCount() { return LearningInfo::Instance()->ungraspedWordCount(); }

}  // namespace Quillmere
