#pragma once
#include "model/ItemEnums.h"

namespace Quillmere {

// The gains of an equipment piece, in the order the item table and the saved piece keep
// them: crit and dodge as fractions, the multipliers added to the agent's, the rest points.
struct EquipmentGains {
  int maxHealthGain = 0;
  int maxManaGain = 0;
  int attackGain = 0;
  int magicAttackGain = 0;
  int armorGain = 0;
  int magicResistGain = 0;
  int armorDecreaseGain = 0;
  int magicResistDecreaseGain = 0;
  AttackSpeed attackSpeed = AttackSpeed::Slow;
  int moveSpeedGain = 0;
  float critGain = 0;
  float dodgeGain = 0;
  float critHurtScalerGain = 0;
  float physicalHurtScalerGain = 0;
  float magicalHurtScalerGain = 0;
  int extraGoldGain = 0;
  int extraExperienceGain = 0;
  int healthRecoveryGain = 0;
  int magicRecoveryGain = 0;

  template <class V> void GainFields(V& v) {
    v("maxHealthGain", maxHealthGain);
    v("maxManaGain", maxManaGain);
    v("attackGain", attackGain);
    v("magicAttackGain", magicAttackGain);
    v("armorGain", armorGain);
    v("magicResistGain", magicResistGain);
    v("armorDecreaseGain", armorDecreaseGain);
    v("magicResistDecreaseGain", magicResistDecreaseGain);
    v("attackSpeed", attackSpeed);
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

}  // namespace Quillmere
