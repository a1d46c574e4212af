#pragma once

namespace Quillmere {

// One property of a fighting agent, or its current health or mana. Stored data holds
// these numbers.
enum class PropertyType {
  MaxHealth = 0,
  MaxMana = 1,
  Attack = 2,
  MagicAttack = 3,
  MoveSpeed = 4,
  Armor = 5,
  MagicResist = 6,
  ArmorDecrease = 7,
  MagicResistDecrease = 8,
  Crit = 9,
  Dodge = 10,
  CritHurtScaler = 11,
  PhysicalHurtScaler = 12,
  MagicalHurtScaler = 13,
  ExtraGold = 14,
  ExtraExperience = 15,
  HealthRecovery = 16,
  MagicRecovery = 17,
  Health = 18,
  Mana = 19,
};

}  // namespace Quillmere
