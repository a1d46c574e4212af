#pragma once
#include <string>
#include <vector>

#include "model/EquipmentGains.h"
#include "model/EquipmentModel.h"
#include "model/Item.h"
#include "model/PropertyGemstone.h"
#include "model/PropertySet.h"

namespace Quillmere {

// A piece of equipment: its definition's unscaled gains, the current gains of its rolled
// quality, the gemstones inlaid in it and whether it sits in a slot. A default-made piece
// (itemId -1) marks an empty slot.
class Equipment : public Item, public EquipmentGains {
 public:
  std::string attachedPropertyDescription;
  int oriMaxHealthGain = 0;
  int oriMaxManaGain = 0;
  int oriAttackGain = 0;
  int oriMagicAttackGain = 0;
  int oriArmorGain = 0;
  int oriMagicResistGain = 0;
  int oriArmorDecreaseGain = 0;
  int oriMagicResistDecreaseGain = 0;
  int oriMoveSpeedGain = 0;
  float oriCritGain = 0;
  float oriDodgeGain = 0;
  float oriCritHurtScalerGain = 0;
  float oriPhysicalHurtScalerGain = 0;
  float oriMagicalHurtScalerGain = 0;
  int oriExtraGoldGain = 0;
  int oriExtraExperienceGain = 0;
  int oriHealthRecoveryGain = 0;
  int oriMagicRecoveryGain = 0;
  int oriPrice = 0;
  int equipmentGrade = 0;
  EquipmentDefaultQuality defaultQuality = EquipmentDefaultQuality::Random;
  EquipmentQuality quality = EquipmentQuality::Gray;
  std::vector<PropertySet> specProperties;
  WeaponType weaponType = WeaponType::None;
  std::vector<PropertyGemstone> attachedPropertyGemstones;
  bool equiped = false;
  EquipmentType equipmentType = EquipmentType::Weapon;

  // The empty slot marker.
  Equipment() { itemId = -1; }
  Equipment(const EquipmentModel& model, int itemCount);
  Equipment(const Equipment&) = default;
  Equipment& operator=(const Equipment&) = default;

  // Sets the quality and derives gains, price, special properties and texts again from
  // the unscaled values, with a new factor.
  void ResetPropertiesByQuality(EquipmentQuality newQuality);
  // Rolls the quality again (Gold and Purple stay) and derives again.
  void RebuildEquipment();
  // Derives the piece again as Gold; a Purple piece stays Purple.
  void SetToGoldQuality();
  // Rolls the gemstone's value and inlays it.
  void AddPropertyGemstone(PropertyGemstone gemstone);
  // Takes every inlaid gemstone off, in inlay order, each with a count of 1.
  std::vector<PropertyGemstone> RemovePropertyGemstons();
  void ResetEquipmentToEmptyProperty();
  void InitDescription();
  void InitSpecificProperty(const PropertySet& ps);

  template <class V> void Fields(V& v) {
    ItemFields(v);
    v("attachedPropertyDescription", attachedPropertyDescription);
    v("oriMaxHealthGain", oriMaxHealthGain);
    v("oriMaxManaGain", oriMaxManaGain);
    v("oriAttackGain", oriAttackGain);
    v("oriMagicAttackGain", oriMagicAttackGain);
    v("oriArmorGain", oriArmorGain);
    v("oriMagicResistGain", oriMagicResistGain);
    v("oriArmorDecreaseGain", oriArmorDecreaseGain);
    v("oriMagicResistDecreaseGain", oriMagicResistDecreaseGain);
    v("oriMoveSpeedGain", oriMoveSpeedGain);
    v("oriCritGain", oriCritGain);
    v("oriDodgeGain", oriDodgeGain);
    v("oriCritHurtScalerGain", oriCritHurtScalerGain);
    v("oriPhysicalHurtScalerGain", oriPhysicalHurtScalerGain);
    v("oriMagicalHurtScalerGain", oriMagicalHurtScalerGain);
    v("oriExtraGoldGain", oriExtraGoldGain);
    v("oriExtraExperienceGain", oriExtraExperienceGain);
    v("oriHealthRecoveryGain", oriHealthRecoveryGain);
    v("oriMagicRecoveryGain", oriMagicRecoveryGain);
    v("oriPrice", oriPrice);
    GainFields(v);
    v("equipmentGrade", equipmentGrade);
    v("defaultQuality", defaultQuality);
    v("quality", quality);
    v("specProperties", specProperties);
    v("weaponType", weaponType);
    v("attachedPropertyGemstones", attachedPropertyGemstones);
    v("equiped", equiped);
    v("equipmentType", equipmentType);
  }
};

}  // namespace Quillmere
