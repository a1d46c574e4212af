/*
 * Holds two parallel sets of gemstone numbers, what a kind starts from and what one stone rolled,
 * with two tables that let a loop reach them by index. Entry i of kGemstoneBases and entry i of
 * kGemstoneGains point at the same property, for example entry 9 at critGainBase and critGain, so
 * one index carries a value from base to gain. A new property needs its member, its visitor line
 * and its table entry in both halves, at the same place. The structs are plain values that start
 * at zero.
 */
#pragma once

namespace Quillmere {

// The eighteen base values of a gemstone kind, in property order; crit, dodge and the
// multipliers are whole percents.
struct GemstoneBaseValues {
  int maxHealthGainBase = 0;
  int maxManaGainBase = 0;
  int attackGainBase = 0;
  int magicAttackGainBase = 0;
  int armorGainBase = 0;
  int magicResistGainBase = 0;
  int armorDecreaseGainBase = 0;
  int magicResistDecreaseGainBase = 0;
  // EquipmentGains keeps an attackSpeed just before its move speed and gemstones have none, so
  // from here on a property's position is one lower than in that struct.
  int moveSpeedGainBase = 0;
  // From here to magicalHurtScalerGainBase a 5 stands for 5 percent, which a fraction such as
  // EquipmentGains::critGain holds as 0.05; moving a value between the two needs the factor of
  // 100.
  int critGainBase = 0;
  int dodgeGainBase = 0;
  int critHurtScalerGainBase = 0;
  int physicalHurtScalerGainBase = 0;
  int magicalHurtScalerGainBase = 0;
  int extraGoldGainBase = 0;
  int extraExperienceGainBase = 0;
  int healthRecoveryGainBase = 0;
  int magicRecoveryGainBase = 0;

  // Hands the members to the visitor by reference, so a visitor can read or fill them. The Base
  // suffix keeps these keys apart from those of GainFields, which lets one object pass both sets
  // to the same visitor.
  template <class V> void BaseFields(V& v) {
    v("maxHealthGainBase", maxHealthGainBase);
    v("maxManaGainBase", maxManaGainBase);
    v("attackGainBase", attackGainBase);
    v("magicAttackGainBase", magicAttackGainBase);
    v("armorGainBase", armorGainBase);
    v("magicResistGainBase", magicResistGainBase);
    v("armorDecreaseGainBase", armorDecreaseGainBase);
    v("magicResistDecreaseGainBase", magicResistDecreaseGainBase);
    v("moveSpeedGainBase", moveSpeedGainBase);
    v("critGainBase", critGainBase);
    v("dodgeGainBase", dodgeGainBase);
    v("critHurtScalerGainBase", critHurtScalerGainBase);
    v("physicalHurtScalerGainBase", physicalHurtScalerGainBase);
    v("magicalHurtScalerGainBase", magicalHurtScalerGainBase);
    v("extraGoldGainBase", extraGoldGainBase);
    v("extraExperienceGainBase", extraExperienceGainBase);
    v("healthRecoveryGainBase", healthRecoveryGainBase);
    v("magicRecoveryGainBase", magicRecoveryGainBase);
  }
};

// Pointers to the values in property order.
inline constexpr int GemstoneBaseValues::* kGemstoneBases[18] = {
    &GemstoneBaseValues::maxHealthGainBase,
    &GemstoneBaseValues::maxManaGainBase,
    &GemstoneBaseValues::attackGainBase,
    &GemstoneBaseValues::magicAttackGainBase,
    &GemstoneBaseValues::armorGainBase,
    &GemstoneBaseValues::magicResistGainBase,
    &GemstoneBaseValues::armorDecreaseGainBase,
    &GemstoneBaseValues::magicResistDecreaseGainBase,
    &GemstoneBaseValues::moveSpeedGainBase,
    &GemstoneBaseValues::critGainBase,
    &GemstoneBaseValues::dodgeGainBase,
    &GemstoneBaseValues::critHurtScalerGainBase,
    &GemstoneBaseValues::physicalHurtScalerGainBase,
    &GemstoneBaseValues::magicalHurtScalerGainBase,
    &GemstoneBaseValues::extraGoldGainBase,
    &GemstoneBaseValues::extraExperienceGainBase,
    &GemstoneBaseValues::healthRecoveryGainBase,
    &GemstoneBaseValues::magicRecoveryGainBase,
};

// The eighteen rolled gains of an inlaid gemstone, in the same order and units.
struct GemstoneGainValues {
  int maxHealthGain = 0;
  int maxManaGain = 0;
  int attackGain = 0;
  int magicAttackGain = 0;
  int armorGain = 0;
  int magicResistGain = 0;
  int armorDecreaseGain = 0;
  int magicResistDecreaseGain = 0;
  int moveSpeedGain = 0;
  int critGain = 0;
  int dodgeGain = 0;
  int critHurtScalerGain = 0;
  int physicalHurtScalerGain = 0;
  int magicalHurtScalerGain = 0;
  int extraGoldGain = 0;
  int extraExperienceGain = 0;
  int healthRecoveryGain = 0;
  int magicRecoveryGain = 0;

  // The keys match those of EquipmentGains::GainFields apart from attackSpeed, but crit, dodge and
  // the multipliers are whole percents here, so data written from one struct does not fit the
  // other.
  template <class V> void GainFields(V& v) {
    v("maxHealthGain", maxHealthGain);
    v("maxManaGain", maxManaGain);
    v("attackGain", attackGain);
    v("magicAttackGain", magicAttackGain);
    v("armorGain", armorGain);
    v("magicResistGain", magicResistGain);
    v("armorDecreaseGain", armorDecreaseGain);
    v("magicResistDecreaseGain", magicResistDecreaseGain);
    v("moveSpeedGain", moveSpeedGain);
    v("critGain", critGain);
    v("dodgeGain", dodgeGain);
    v("critHurtScalerGain", critHurtScalerGain);
    v("physicalHurtScalerGain", physicalHurtScalerGain);
    v("magicalHurtScalerGain", magicalHurtScalerGain);
    v("extraGoldGain", extraGoldGain);
    v("extraExperienceGain", extraExperienceGain);
    v("healthRecoveryGain", healthRecoveryGain);
    v("magicRecoveryGain", magicRecoveryGain);
  }
};

// Pointers to the values in property order.
inline constexpr int GemstoneGainValues::* kGemstoneGains[18] = {
    &GemstoneGainValues::maxHealthGain,
    &GemstoneGainValues::maxManaGain,
    &GemstoneGainValues::attackGain,
    &GemstoneGainValues::magicAttackGain,
    &GemstoneGainValues::armorGain,
    &GemstoneGainValues::magicResistGain,
    &GemstoneGainValues::armorDecreaseGain,
    &GemstoneGainValues::magicResistDecreaseGain,
    &GemstoneGainValues::moveSpeedGain,
    &GemstoneGainValues::critGain,
    &GemstoneGainValues::dodgeGain,
    &GemstoneGainValues::critHurtScalerGain,
    &GemstoneGainValues::physicalHurtScalerGain,
    &GemstoneGainValues::magicalHurtScalerGain,
    &GemstoneGainValues::extraGoldGain,
    &GemstoneGainValues::extraExperienceGain,
    &GemstoneGainValues::healthRecoveryGain,
    &GemstoneGainValues::magicRecoveryGain,
};

}  // namespace Quillmere
