#include "model/SpellItem.h"

#include "engine/core/Log.h"
#include "model/Equipment.h"
#include "model/ModelDataSource.h"
#include "model/Player.h"

namespace Quillmere {

std::shared_ptr<Item> SpellItem::GenerateItem() const {
  if (spellItemType != SpellItemType::Equipment) return Item::NewItemWith(attachInfo_1, 1);
  Player* player = Player::mainPlayer();
  const int unlocked = player ? player->maxUnlockLevelIndex : 0;
  int grade = (unlocked - 1) / 5 + 1;  // the division cuts toward zero: 0 to 5 give 1
  if (grade == 10) grade = 9;
  for (const EquipmentModel& m : ModelDataSource::Current().allEquipmentModels()) {
    if (m.equipmentGrade != grade || static_cast<int>(m.equipmentType) != attachInfo_1) continue;
    if (attachInfo_1 == static_cast<int>(EquipmentType::Weapon) && static_cast<int>(m.weaponType) != attachInfo_2) continue;
    auto piece = std::dynamic_pointer_cast<Equipment>(Item::NewItemWith(m.itemId, 1));
    if (piece) piece->SetToGoldQuality();
    return piece;
  }
  engine::Log::Error("spell word " + spell + ": no equipment of grade " + std::to_string(grade) + " and type " +
                     std::to_string(attachInfo_1) + "/" + std::to_string(attachInfo_2));
  return nullptr;
}

}  // namespace Quillmere
