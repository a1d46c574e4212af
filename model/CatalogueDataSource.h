#pragma once
#include <memory>

#include "model/ModelDataSource.h"

namespace Quillmere {

class GameDataCenter;

// The model's data source in the running game: item tables, skill templates and the
// puzzle count from the game-data catalogue, bag pages from the unlock record, word
// counts from the learning statistics of the current word list. Installed by the service
// root with the catalogue it creates; once the catalogue is gone its questions go to the
// unset source, which reports them.
class CatalogueDataSource : public ModelDataSource {
 public:
  explicit CatalogueDataSource(std::weak_ptr<GameDataCenter> catalogue) : catalogue_(std::move(catalogue)) {}

  const std::vector<EquipmentModel>& allEquipmentModels() override;
  const std::vector<ConsumablesModel>& allConsumablesModels() override;
  const std::vector<PropertyGemstoneModel>& allPropertyGemstoneModels() override;
  const std::vector<SkillScrollModel>& allSkillScrollModels() override;
  const std::vector<SpecialItemModel>& allSpecialItemModels() override;
  const std::vector<SpellItemModel>& allSpellItemModels() override;
  std::vector<Skill*> allSkills() override;
  int puzzleCount() override;
  // Null unlock record (missing or unreadable file): nothing unlocked.
  bool bag_2_unlocked() override;
  bool bag_3_unlocked() override;
  int learnedWordCount() override;
  int ungraspedWordCount() override;

 private:
  template <class T>
  const std::vector<T>& Table(std::vector<T>& (GameDataCenter::*getter)(),
                              const std::vector<T>& (ModelDataSource::*unset)());

  std::weak_ptr<GameDataCenter> catalogue_;
};

}  // namespace Quillmere
