// Checks of the item tables: id bands, kinds, enumerations in range, the gemstone and
// special-item rules, skill scrolls and spell words.
#include <set>

#include "model/ItemEnums.h"
#include "model/PropertyType.h"
#include "tools/WordChecks.h"
#include "tools/WordList.h"
#include "tools/tables/TableChecks.h"

namespace Quillmere::tools {

namespace {

// A closed range of ids owned by one item kind: first and last both belong to it. Band limits
// recur in the checks below, in SpellRewardBand and in ShippedTables::ItemExists, so a band can
// only be moved by changing these places together.
struct Band {
  int first;
  int last;
  ItemType type;
};

// Compares the underlying numbers, both ends included, because a cast from a table's integer can
// leave an enum holding a number without an enumerator. This relies on the enumerators from first
// to last being consecutive: a gap between them would pass as a legal value.
template <class E>
bool InRange(E value, E first, E last) {
  return static_cast<int>(value) >= static_cast<int>(first) && static_cast<int>(value) <= static_cast<int>(last);
}

// Ids inside the table's band, each once, and the table's item kind on every row.
template <class T>
void CheckIds(const std::vector<T>& models, const std::string& file, Band band, Report& report) {
  const std::string label = TableReader::Label(file);
  // An id is stored even when it lies outside the band, so the three tests stay independent and
  // one row can bring up to three errors. With ids 5, 7, 5 the insert fails at index 2, and the
  // error points at that later row, not at the first 5.
  std::set<int> seen;
  for (size_t i = 0; i < models.size(); ++i) {
    const T& m = models[i];
    if (m.itemId < band.first || m.itemId > band.last)
      report.Error(label, ItemPointer(i, "itemId"),
                   "id " + std::to_string(m.itemId) + " outside " + std::to_string(band.first) + " to " +
                       std::to_string(band.last));
    if (!seen.insert(m.itemId).second) report.Error(label, ItemPointer(i, "itemId"), "duplicate id " + std::to_string(m.itemId));
    if (m.itemType != band.type)
      report.Error(label, ItemPointer(i, "itemType"),
                   "item kind " + std::to_string(static_cast<int>(m.itemType)) + ", expected " +
                       std::to_string(static_cast<int>(band.type)));
  }
}

void CheckEquipment(const std::vector<EquipmentModel>& models, Report& report) {
  const std::string file = "GameItems/EquipmentDatas.json";
  const std::string label = TableReader::Label(file);
  CheckIds(models, file, {0, 299, ItemType::Equipment}, report);
  for (size_t i = 0; i < models.size(); ++i) {
    const EquipmentModel& m = models[i];
    if (!InRange(m.equipmentType, EquipmentType::Weapon, EquipmentType::Ring))
      report.Error(label, ItemPointer(i, "equipmentType"), "not an equipment type");
    // The two type fields bind each other both ways: a weapon must name a real weapon type, and
    // any other piece must carry None. The same flag picks the condition and the message, so they
    // stay in step.
    bool weapon = m.equipmentType == EquipmentType::Weapon;
    if (weapon ? !InRange(m.weaponType, WeaponType::Sword, WeaponType::Dragger) : m.weaponType != WeaponType::None)
      report.Error(label, ItemPointer(i, "weaponType"), weapon ? "a weapon needs a weapon type 1 to 4" : "only weapons have a weapon type");
    if (!InRange(m.attackSpeed, AttackSpeed::Slow, AttackSpeed::NoInterval))
      report.Error(label, ItemPointer(i, "attackSpeed"), "not an attack speed");
    if (!InRange(m.defaultQuality, EquipmentDefaultQuality::Random, EquipmentDefaultQuality::Gray))
      report.Error(label, ItemPointer(i, "defaultQuality"), "not a default quality");
    if (!InRange(m.quality, EquipmentQuality::Gray, EquipmentQuality::Purple))
      report.Error(label, ItemPointer(i, "quality"), "not a quality");
    // The pointer needs both indexes here: a bad second property in the row at index 4 is reported
    // at /Items/4/specProperties/1/type.
    for (size_t k = 0; k < m.specProperties.size(); ++k)
      if (!InRange(m.specProperties[k].type, PropertyType::MaxHealth, PropertyType::Mana))
        report.Error(label, ItemPointer(i, "specProperties/" + std::to_string(k) + "/type"), "not a property type");
  }
}

void CheckGemstones(const std::vector<PropertyGemstoneModel>& models, Report& report) {
  const std::string file = "GameItems/PropertyGemstoneDatas.json";
  const std::string label = TableReader::Label(file);
  CheckIds(models, file, {400, 499, ItemType::PropertyGemstone}, report);
  bool anyHigh = false;
  for (size_t i = 0; i < models.size(); ++i) {
    const PropertyGemstoneModel& m = models[i];
    int positive = 0;
    // kGemstoneBases holds pointers to members, so the row's base values are counted without
    // naming them. Values 0, 6, 0 count one and pass; 6, 2, 0 count two and 0, 0, 0 count none,
    // and both are errors. A negative value is simply not counted.
    for (auto base : kGemstoneBases) positive += m.*base > 0 ? 1 : 0;
    if (positive != 1)
      report.Error(label, ItemPointer(i), std::to_string(positive) + " positive base values, expected exactly one");
    if (!InRange(m.grade, GemstoneGrade::Low, GemstoneGrade::High)) report.Error(label, ItemPointer(i, "grade"), "not a gemstone grade");
    anyHigh = anyHigh || m.grade == GemstoneGrade::High;
  }
  // This is a rule for the table as a whole, so it can only be decided after the last row. A table
  // that is empty or could not be read ends here too, since anyHigh is then still false.
  if (!anyHigh) report.Error(label, "/Items", "no gemstone of grade High (the treasure chest draws one)");
}

void CheckSpecialItems(const std::vector<SpecialItemModel>& models, Report& report) {
  const std::string file = "GameItems/SpecialItemDatas.json";
  const std::string label = TableReader::Label(file);
  CheckIds(models, file, {600, 699, ItemType::SpecialItem}, report);
  std::set<int> types;
  for (size_t i = 0; i < models.size(); ++i) {
    if (!InRange(models[i].specialItemType, SpecialItemType::TuiMoJuanZhou, SpecialItemType::XingYunYuMao))
      report.Error(label, ItemPointer(i, "specialItemType"), "not a special item type");
    // An out-of-range type is stored as well, which changes nothing: the loop below only looks up
    // numbers from 0 to the last type.
    types.insert(static_cast<int>(models[i].specialItemType));
  }
  // The reverse of the row test: each type number needs at least one row, while several rows of
  // one type are accepted. A type appended to the enumeration needs this upper limit moved as well
  // as a row in the table.
  for (int type = 0; type <= static_cast<int>(SpecialItemType::XingYunYuMao); ++type)
    if (!types.count(type)) report.Error(label, "/Items", "no special item of type " + std::to_string(type));
}

// Learnable skills come from the skill data copy, not from a table of the data folder. If that
// copy could not be read, the skill map is empty and each scroll gets an error here on top of the
// one for the copy.
void CheckSkillScrolls(const ShippedTables& tables, Report& report) {
  const std::string file = "GameItems/SkillScrollDatas.json";
  const std::string label = TableReader::Label(file);
  CheckIds(tables.skillScrolls, file, {500, 599, ItemType::SkillScroll}, report);
  for (size_t i = 0; i < tables.skillScrolls.size(); ++i)
    if (!tables.SkillLearnable(tables.skillScrolls[i].skillId))
      report.Error(label, ItemPointer(i, "skillId"), "no learnable skill " + std::to_string(tables.skillScrolls[i].skillId));
}

// The band an item id of a spell reward must lie in, by spell kind.
std::optional<Band> SpellRewardBand(SpellItemType type) {
  // The caller deals with Equipment before asking, since such a spell names a type and not an item
  // id. That leaves nullopt to mean a number that is no spell kind.
  switch (type) {
    case SpellItemType::ProeprtyGemstone: return Band{400, 499, ItemType::PropertyGemstone};
    case SpellItemType::Consumables: return Band{300, 399, ItemType::Consumables};
    case SpellItemType::SkillScroll: return Band{500, 599, ItemType::SkillScroll};
    case SpellItemType::SpecialItem: return Band{600, 699, ItemType::SpecialItem};
    default: return std::nullopt;
  }
}

void CheckSpellItems(const ShippedTables& tables, Report& report) {
  const std::string file = "GameItems/SpellItemDatas.json";
  const std::string label = TableReader::Label(file);
  const auto& models = tables.spellItems;
  if (models.empty()) report.Error(label, "/Items", "no spell words");
  CheckIds(models, file, {700, 999999, ItemType::SpellItem}, report);
  std::set<std::string> spells;
  for (size_t i = 0; i < models.size(); ++i) {
    const SpellItemModel& m = models[i];
    if (!IsPlainSpelling(m.spell)) {
      report.Error(label, ItemPointer(i, "spell"), "\"" + m.spell + "\" is not lower-case letters a to z");
      // The clip address is derived from the spelling, so a malformed word would only bring
      // follow-up errors. The rest of the row, its reward included, is not looked at until the
      // spelling is right.
      continue;
    }
    if (!spells.insert(m.spell).second) report.Error(label, ItemPointer(i, "spell"), "duplicate spell word \"" + m.spell + "\"");
    // The table's address must equal the one built from the word exactly. The clip is checked only
    // when they agree, so a wrong address gives one error for the field.
    const std::string url = PronunciationUrl(kSpellClipFolder, m.spell);
    if (m.pronounciationURL != url) report.Error(label, ItemPointer(i, "pronounciationURL"), "expected \"" + url + "\"");
    else CheckClip("pronounciationURL", url, tables.outDir, label, ItemPointer(i, "pronounciationURL"), report);
    // The attachInfo fields change meaning with the spell kind: here the first is an equipment
    // type and the second a weapon type, which matters only when the first is Weapon. For the
    // other kinds the first is an item id.
    if (m.spellItemType == SpellItemType::Equipment) {
      auto type = static_cast<EquipmentType>(m.attachInfo_1);
      if (!InRange(type, EquipmentType::Weapon, EquipmentType::Ring))
        report.Error(label, ItemPointer(i, "attachInfo_1"), "not an equipment type");
      else if (type == EquipmentType::Weapon &&
               !InRange(static_cast<WeaponType>(m.attachInfo_2), WeaponType::Sword, WeaponType::Dragger))
        report.Error(label, ItemPointer(i, "attachInfo_2"), "not a weapon type");
    } else if (std::optional<Band> band = SpellRewardBand(m.spellItemType)) {
      // ItemExists alone would accept an item of another kind: a Consumables spell with id 450
      // could match a gemstone. The band 300 to 399 refuses 450, and an id such as 350 still needs
      // a row in the consumables table.
      if (m.attachInfo_1 < band->first || m.attachInfo_1 > band->last || !tables.ItemExists(m.attachInfo_1))
        report.Error(label, ItemPointer(i, "attachInfo_1"),
                     "no item " + std::to_string(m.attachInfo_1) + " of the spell's kind");
    } else {
      report.Error(label, ItemPointer(i, "spellItemType"), "not a spell item type");
    }
  }
}

}  // namespace

// The field is pasted in unchanged, so a caller can pass a nested path with its own slashes.
// ItemPointer(3) gives /Items/3 for the whole row, and ItemPointer(3, "grade") gives
// /Items/3/grade.
std::string ItemPointer(size_t index, const std::string& field) {
  return "/Items/" + std::to_string(index) + (field.empty() ? "" : "/" + field);
}

// Consumables have no rule beyond id and kind, so they go straight to CheckIds. Scrolls and spell
// words look into other tables, so the whole ShippedTables must be loaded before this call.
void CheckItemTables(const ShippedTables& tables, Report& report) {
  CheckEquipment(tables.equipment, report);
  CheckIds(tables.consumables, "GameItems/ConsumablesDatas.json", {300, 399, ItemType::Consumables}, report);
  CheckGemstones(tables.gemstones, report);
  CheckSkillScrolls(tables, report);
  CheckSpecialItems(tables.specialItems, report);
  CheckSpellItems(tables, report);
}

}  // namespace Quillmere::tools
