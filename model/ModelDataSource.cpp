/*
 * Holds the one installed data source and answers through an error-logging fallback while there is
 * none. Current looks at the holder on each call and returns the installed source or the fallback,
 * so its callers need no null check. Install destroys the source held before, so a reference from
 * Current must not be kept across it.
 */
#include "model/ModelDataSource.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/StaticReset.h"

namespace Quillmere {

namespace {

class UnsetDataSource : public ModelDataSource {
 public:
  const std::vector<EquipmentModel>& allEquipmentModels() override { return Empty(equipment_, "equipment table"); }
  const std::vector<ConsumablesModel>& allConsumablesModels() override { return Empty(consumables_, "consumables table"); }
  const std::vector<PropertyGemstoneModel>& allPropertyGemstoneModels() override {
    return Empty(gemstones_, "gemstone table");
  }
  const std::vector<SkillScrollModel>& allSkillScrollModels() override { return Empty(scrolls_, "skill scroll table"); }
  const std::vector<SpecialItemModel>& allSpecialItemModels() override { return Empty(specials_, "special item table"); }
  const std::vector<SpellItemModel>& allSpellItemModels() override { return Empty(spells_, "spell item table"); }
  std::vector<Skill*> allSkills() override { return Nothing<std::vector<Skill*>>("skill templates"); }
  int puzzleCount() override { return Nothing<int>("puzzle count"); }
  bool bag_2_unlocked() override { return Nothing<bool>("bag page 2"); }
  bool bag_3_unlocked() override { return Nothing<bool>("bag page 3"); }
  int learnedWordCount() override { return Nothing<int>("learned word count"); }
  int ungraspedWordCount() override { return Nothing<int>("ungrasped word count"); }

 private:
  static void Report(const char* question) {
    engine::Log::Error(std::string("the game model has no data source; the ") + question + " is answered empty");
  }
  // The answer is a reference, so it has to point at a list that outlives the call; that is why
  // each table has a member of its own.
  template <class T>
  static const std::vector<T>& Empty(std::vector<T>& list, const char* question) {
    Report(question);
    list.clear();
    return list;
  }
  // T{} value-initialises: an empty vector, 0 or false for the types asked for here.
  template <class T>
  static T Nothing(const char* question) {
    Report(question);
    return T{};
  }

  std::vector<EquipmentModel> equipment_;
  std::vector<ConsumablesModel> consumables_;
  std::vector<PropertyGemstoneModel> gemstones_;
  std::vector<SkillScrollModel> scrolls_;
  std::vector<SpecialItemModel> specials_;
  std::vector<SpellItemModel> spells_;
};

// A function-local static is built on first use, whatever the order in which other files' statics
// start. The comma expression registers the reset once and yields true; after a reset the pointer
// is null and Current answers with the unset source.
std::unique_ptr<ModelDataSource>& Holder() {
  static std::unique_ptr<ModelDataSource> source;
  static bool registered = (RegisterStaticReset([] { source.reset(); }), true);
  (void)registered;
  return source;
}

}  // namespace

ModelDataSource& ModelDataSource::Unset() {
  static UnsetDataSource unset;
  return unset;
}

ModelDataSource& ModelDataSource::Current() {
  auto& source = Holder();
  return source ? *source : Unset();
}

void ModelDataSource::Install(std::unique_ptr<ModelDataSource> source) { Holder() = std::move(source); }

}  // namespace Quillmere
