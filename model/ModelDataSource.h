#pragma once
#include <memory>
#include <vector>

#include "model/ConsumablesModel.h"
#include "model/EquipmentModel.h"
#include "model/PropertyGemstoneModel.h"
#include "model/SkillScrollModel.h"
#include "model/SpecialItemModel.h"
#include "model/SpellItemModel.h"

namespace Quillmere {

class Skill;

// What the game model reads from outside itself: the item tables and skill templates of
// the game-data catalogue, the puzzle count, the bag pages of the unlock record and the
// word counts of the learning statistics. The service root installs the catalogue's
// source; tests install a fake one.
class ModelDataSource {
 public:
  virtual ~ModelDataSource() = default;

  virtual const std::vector<EquipmentModel>& allEquipmentModels() = 0;
  virtual const std::vector<ConsumablesModel>& allConsumablesModels() = 0;
  virtual const std::vector<PropertyGemstoneModel>& allPropertyGemstoneModels() = 0;
  virtual const std::vector<SkillScrollModel>& allSkillScrollModels() = 0;
  virtual const std::vector<SpecialItemModel>& allSpecialItemModels() = 0;
  virtual const std::vector<SpellItemModel>& allSpellItemModels() = 0;
  // Skill templates (scene objects kept outside the scene); valid for the current call only.
  virtual std::vector<Skill*> allSkills() = 0;
  virtual int puzzleCount() = 0;
  virtual bool bag_2_unlocked() = 0;
  virtual bool bag_3_unlocked() = 0;
  // Words of the current word list learned at least once, and answered wrongly at least once.
  virtual int learnedWordCount() = 0;
  virtual int ungraspedWordCount() = 0;

  // The installed source; until one is installed, the unset source.
  static ModelDataSource& Current();
  // Installs a source; null goes back to the unset source.
  static void Install(std::unique_ptr<ModelDataSource> source);
  // Answers every question empty, locked or zero and logs it as an error: a question
  // that reaches it is a wiring fault, never a silent empty table.
  static ModelDataSource& Unset();
};

}  // namespace Quillmere
