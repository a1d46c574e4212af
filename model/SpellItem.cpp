/*
 * Turns a solved spell word into its reward: a plain item by its id, or a gold-quality piece of
 * equipment looked up by kind and grade.
 */
#include "model/SpellItem.h"

#include "model/Equipment.h"
#include "model/ModelDataSource.h"
#include "model/Player.h"

namespace Quillmere {

std::shared_ptr<Item> SpellItem::GenerateItem() const {
  if (spellItemType != SpellItemType::Equipment) return Item::NewItemWith(attachInfo_1, 1);
  const Player* player = Player::mainPlayer();
  // Five floors share a grade: index 5 gives (5 - 1) / 5 + 1 = 1 and index 6 gives 2. Index 46
  // would give 10, which the next line lowers to 9.
  int grade = ((player ? player->maxUnlockLevelIndex : 0) - 1) / 5 + 1;
  if (grade == 10) grade = 9;
  const auto fits = [this](const EquipmentModel& m) {
    // attachInfo_2 is compared only when attachInfo_1 is 0.
    return static_cast<int>(m.equipmentType) == attachInfo_1 &&
           (attachInfo_1 != 0 || static_cast<int>(m.weaponType) == attachInfo_2);
  };
  const EquipmentModel* chosen = nullptr;
  const EquipmentModel* sameKind = nullptr;
  for (const EquipmentModel& m : ModelDataSource::Current().allEquipmentModels()) {
    if (!fits(m)) continue;
    if (!sameKind) sameKind = &m;
    if (m.equipmentGrade == grade) {
      chosen = &m;
      break;
    }
  }
  // A table without that grade of the kind still gives the first piece of the kind.
  if (!chosen) chosen = sameKind;
  if (!chosen) return nullptr;
  std::shared_ptr<Item> item = Item::NewItemWith(chosen->itemId, 1);
  if (auto* equipment = dynamic_cast<Equipment*>(item.get())) equipment->SetToGoldQuality();
  return item;
}

}  // namespace Quillmere
