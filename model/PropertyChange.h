/*
 * Passes property deltas around as a plain value that keeps no link to the agent it came from. Two
 * changes can be folded into one by adding field to field, or compared with each other. Merging
 * builds a new object and leaves both inputs as they were.
 */
#pragma once

namespace Quillmere {

// The after-minus-before deltas of one change of an agent's properties, as the interface
// shows them. A default change is all zeros.
struct PropertyChange {
  int maxHealthChange = 0;
  int maxManaChange = 0;
  int attackChange = 0;
  int magicAttackChange = 0;
  int armorChange = 0;
  int magicResistChange = 0;
  int armorDecreaseChange = 0;
  int magicResistDecreaseChange = 0;
  float dodgeChange = 0;
  float critChange = 0;
  int healthRecoveryChange = 0;
  int magicRecoveryChange = 0;
  int extraGoldChange = 0;
  int extraExperienceChange = 0;

  // Must be declared, since the constructor below suppresses the implicit one; an empty pair of
  // braces then means nothing changed.
  PropertyChange() = default;
  // The arguments follow the field order and nearly all are int, so two swapped ones would still
  // compile.
  PropertyChange(int maxHealth, int maxMana, int attack, int magicAttack, int armor, int magicResist,
                 int armorDecrease, int magicResistDecrease, float dodge, float crit, int healthRecovery,
                 int magicRecovery, int extraGold, int extraExperience)
      : maxHealthChange(maxHealth), maxManaChange(maxMana), attackChange(attack), magicAttackChange(magicAttack),
        armorChange(armor), magicResistChange(magicResist), armorDecreaseChange(armorDecrease),
        magicResistDecreaseChange(magicResistDecrease), dodgeChange(dodge), critChange(crit),
        healthRecoveryChange(healthRecovery), magicRecoveryChange(magicRecovery), extraGoldChange(extraGold),
        extraExperienceChange(extraExperience) {}

  // A +5 attack merged with a -2 attack gives +3. A new field needs its own term here, or merging
  // loses it.
  static PropertyChange MergeTwoPropertyChange(const PropertyChange& a, const PropertyChange& b) {
    return PropertyChange(a.maxHealthChange + b.maxHealthChange, a.maxManaChange + b.maxManaChange,
                          a.attackChange + b.attackChange, a.magicAttackChange + b.magicAttackChange,
                          a.armorChange + b.armorChange, a.magicResistChange + b.magicResistChange,
                          a.armorDecreaseChange + b.armorDecreaseChange,
                          a.magicResistDecreaseChange + b.magicResistDecreaseChange, a.dodgeChange + b.dodgeChange,
                          a.critChange + b.critChange, a.healthRecoveryChange + b.healthRecoveryChange,
                          a.magicRecoveryChange + b.magicRecoveryChange, a.extraGoldChange + b.extraGoldChange,
                          a.extraExperienceChange + b.extraExperienceChange);
  }

  // Compares the floats exactly too, so sums that differ by a rounding step are unequal.
  bool operator==(const PropertyChange&) const = default;
};

}  // namespace Quillmere
