#pragma once
#include <string>

#include "model/ItemModel.h"

namespace Quillmere {

// What a consumable gives: one-time gains and permanent raises (crit, dodge and the
// multipliers in percent). Shared by the definition and the item made from it.
struct ConsumablesGains {
  int healthGain = 0;
  int manaGain = 0;
  int experienceGain = 0;
  int maxHealthGain = 0;
  int maxManaGain = 0;
  int attackGain = 0;
  int magicAttackGain = 0;
  int armorGain = 0;
  int magicResistGain = 0;
  int armorDecreaseGain = 0;
  int magicResistDecreaseGain = 0;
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
  int consumablesGrade = 0;
  bool isShowInBagOnly = false;
  std::string audioName;

  template <class V> void GainFields(V& v) {
    v("healthGain", healthGain);
    v("manaGain", manaGain);
    v("experienceGain", experienceGain);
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
    v("consumablesGrade", consumablesGrade);
    v("isShowInBagOnly", isShowInBagOnly);
    v("audioName", audioName);
  }
};

// The definition of a consumable as it stands in the item table.
struct ConsumablesModel : ItemModel, ConsumablesGains {
  template <class V> void Fields(V& v) {
    ItemFields(v);
    GainFields(v);
  }
};

}  // namespace Quillmere
