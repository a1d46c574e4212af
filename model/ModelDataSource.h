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
// word counts of the learning statistics. The default source answers from its public
// lists and flags (empty, locked, zero); the catalogue installs its own source, tests
// fill the default one.
class ModelDataSource {
 public:
  virtual ~ModelDataSource() = default;

  virtual const std::vector<EquipmentModel>& allEquipmentModels() { return equipmentModels; }
  virtual const std::vector<ConsumablesModel>& allConsumablesModels() { return consumablesModels; }
  virtual const std::vector<PropertyGemstoneModel>& allPropertyGemstoneModels() { return propertyGemstoneModels; }
  virtual const std::vector<SkillScrollModel>& allSkillScrollModels() { return skillScrollModels; }
  virtual const std::vector<SpecialItemModel>& allSpecialItemModels() { return specialItemModels; }
  virtual const std::vector<SpellItemModel>& allSpellItemModels() { return spellItemModels; }
  // Skill templates (scene objects kept outside the scene); valid for the current call only.
  virtual std::vector<Skill*> allSkills() { return skills; }
  virtual int puzzleCount() { return puzzles; }
  virtual bool bag_2_unlocked() { return bag2; }
  virtual bool bag_3_unlocked() { return bag3; }
  virtual int learnedWordCount() { return learnedWords; }
  virtual int ungraspedWordCount() { return ungraspedWords; }

  std::vector<EquipmentModel> equipmentModels;
  std::vector<ConsumablesModel> consumablesModels;
  std::vector<PropertyGemstoneModel> propertyGemstoneModels;
  std::vector<SkillScrollModel> skillScrollModels;
  std::vector<SpecialItemModel> specialItemModels;
  std::vector<SpellItemModel> spellItemModels;
  std::vector<Skill*> skills;
  int puzzles = 0;
  bool bag2 = false;
  bool bag3 = false;
  int learnedWords = 0;
  int ungraspedWords = 0;

  // The installed source; a default one until Install is called.
  static ModelDataSource& Current();
  // Installs a source; null restores a fresh default one.
  static void Install(std::unique_ptr<ModelDataSource> source);
};

}  // namespace Quillmere
