#pragma once
#include <string>
#include <vector>

#include "model/EquipmentGains.h"
#include "model/ItemModel.h"
#include "model/PropertySet.h"

namespace Quillmere {

// The definition of an equipment piece: unscaled gains, grade, default quality and the
// special properties a rolled quality may add.
struct EquipmentModel : ItemModel, EquipmentGains {
  EquipmentType equipmentType = EquipmentType::Weapon;
  std::vector<PropertySet> specProperties;
  int equipmentGrade = 0;
  EquipmentDefaultQuality defaultQuality = EquipmentDefaultQuality::Random;
  EquipmentQuality quality = EquipmentQuality::Gray;
  WeaponType weaponType = WeaponType::None;

  std::string ToString() const {
    return "[EquipmentModel]:\n itemId:" + std::to_string(itemId) + ",itemName:" + itemName +
           ",itemSpriteName:" + spriteName + "itemDescription:" + itemDescription;
  }

  template <class V> void Fields(V& v) {
    ItemFields(v);
    v("equipmentType", equipmentType);
    GainFields(v);
    v("specProperties", specProperties);
    v("equipmentGrade", equipmentGrade);
    v("defaultQuality", defaultQuality);
    v("quality", quality);
    v("weaponType", weaponType);
  }
};

}  // namespace Quillmere
