/*
 * Turns a property and its amount into a short label for display. The switch picks the wording and
 * whether the amount is a percentage; the amount is then appended either as a plain integer or as
 * tenths of a percent.
 */
#include "model/VyrPropertyPromotion.h"

#include <cstdio>

namespace Quillmere {

std::string VyrPropertyPromotion::GetPropertyPromotionTint() const {
  const char* label = "";
  bool percent = false;
  switch (propertyType) {
    case PropertyType::MaxHealth: label = "最大生命+"; break;
    case PropertyType::MaxMana: label = "最大魔法+"; break;
    case PropertyType::Attack: label = "物理攻击+"; break;
    case PropertyType::MagicAttack: label = "魔法攻击+"; break;
    case PropertyType::MoveSpeed: label = "移动速度+"; break;
    case PropertyType::Armor: label = "护甲+"; break;
    case PropertyType::MagicResist: label = "抗性+"; break;
    case PropertyType::ArmorDecrease: label = "护甲穿透+"; break;
    case PropertyType::MagicResistDecrease: label = "抗性穿透+"; break;
    // Crit, dodge and the crit multiplier hold tenths of a percent, so they set the flag that
    // sends them past the integer return below.
    case PropertyType::Crit: label = "暴击+"; percent = true; break;
    case PropertyType::Dodge: label = "闪避+"; percent = true; break;
    case PropertyType::CritHurtScaler: label = "暴击倍率+"; percent = true; break;
    case PropertyType::ExtraGold: label = "额外金钱+"; break;
    case PropertyType::ExtraExperience: label = "额外经验+"; break;
    case PropertyType::HealthRecovery: label = "生命回复+"; break;
    case PropertyType::MagicRecovery: label = "魔法回复+"; break;
    // Properties without a label give an empty text, without the amount.
    default: return "";
  }
  if (!percent) return label + std::to_string(promotion);
  char buf[32];
  // Dividing by 10.0 keeps the decimal: 15 gives "1.5%" and 20 gives "2.0%". The longest int
  // result is 13 characters, well within the buffer.
  std::snprintf(buf, sizeof buf, "%.1f%%", promotion / 10.0);
  return label + std::string(buf);
}

}  // namespace Quillmere
