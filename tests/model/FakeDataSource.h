/*
 * Answers the model's queries straight from public members, with no loading or checking. A test
 * fills the members before it runs model code, and a later change shows at the next query.
 */
#pragma once
#include <vector>

#include "model/ModelDataSource.h"

namespace testing_support {

// The model's data source for its own tests: answers from lists and flags the test fills.
class FakeDataSource : public Quillmere::ModelDataSource {
 public:
  // Returns the member itself and not a copy, so assigning or growing the list can invalidate
  // references to its elements that a caller still holds.
  const std::vector<Quillmere::EquipmentModel>& allEquipmentModels() override { return equipmentModels; }
  const std::vector<Quillmere::ConsumablesModel>& allConsumablesModels() override { return consumablesModels; }
  const std::vector<Quillmere::PropertyGemstoneModel>& allPropertyGemstoneModels() override {
    return propertyGemstoneModels;
  }
  const std::vector<Quillmere::SkillScrollModel>& allSkillScrollModels() override { return skillScrollModels; }
  const std::vector<Quillmere::SpecialItemModel>& allSpecialItemModels() override { return specialItemModels; }
  const std::vector<Quillmere::SpellItemModel>& allSpellItemModels() override { return spellItemModels; }
  std::vector<Quillmere::Skill*> allSkills() override { return skills; }
  int puzzleCount() override { return puzzles; }
  bool bag_2_unlocked() override { return bag2; }
  bool bag_3_unlocked() override { return bag3; }
  int learnedWordCount() override { return learnedWords; }
  int ungraspedWordCount() override { return ungraspedWords; }

  std::vector<Quillmere::EquipmentModel> equipmentModels;
  std::vector<Quillmere::ConsumablesModel> consumablesModels;
  std::vector<Quillmere::PropertyGemstoneModel> propertyGemstoneModels;
  std::vector<Quillmere::SkillScrollModel> skillScrollModels;
  std::vector<Quillmere::SpecialItemModel> specialItemModels;
  std::vector<Quillmere::SpellItemModel> spellItemModels;
  // Plain pointers that this class does not delete; the skills must outlive their use through it.
  std::vector<Quillmere::Skill*> skills;
  // By default there are no puzzles or words and both bags are locked, so a test sets just the
  // values it depends on.
  int puzzles = 0;
  bool bag2 = false;
  bool bag3 = false;
  int learnedWords = 0;
  int ungraspedWords = 0;
};

}  // namespace testing_support
