/*
 * Turns an equipment definition into a concrete piece with a quality, rolled gains, a price and
 * description texts. The constructor copies the definition's gains into the ori fields, which stay
 * the fixed base; ResetPropertiesByQuality derives the current gains from them, and rebuilding or
 * upgrading to gold ends there too. That method scales the base by a quality factor, adds special
 * properties and finishes with InitDescription, which compares base and current gains to sort the
 * lines into two texts. Attached gemstones are kept in a separate list that a quality change
 * leaves alone.
 */
#include "model/Equipment.h"

#include <cstdio>

#include "engine/core/Random.h"
#include "model/FormatText.h"

namespace Quillmere {

namespace {

std::string OneDecimal(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(value));
  return buf;
}

// The cast cuts the fraction off, so small gains may not grow: with a factor of 1.25, 20 becomes
// 25 and 10 becomes 12, but 1 stays 1.
int Scaled(int gain, float factor) { return static_cast<int>(static_cast<float>(gain) * factor); }

// Collects the description lines of one text, joined by line breaks.
struct Lines {
  std::string text;
  void Add(const std::string& line) {
    if (!text.empty()) text += "\n";
    text += line;
  }
};

}  // namespace

// The ori gains, oriPrice, equipmentGrade, specProperties and the fields the description reads
// must be set before the switch, because ResetPropertiesByQuality works from them.
Equipment::Equipment(const EquipmentModel& model, int count) {
  itemType = ItemType::Equipment;
  itemCount = count;
  InitBaseProperties(model);
  oriMaxHealthGain = model.maxHealthGain;
  oriMaxManaGain = model.maxManaGain;
  oriAttackGain = model.attackGain;
  oriMagicAttackGain = model.magicAttackGain;
  oriArmorGain = model.armorGain;
  oriMagicResistGain = model.magicResistGain;
  oriArmorDecreaseGain = model.armorDecreaseGain;
  oriMagicResistDecreaseGain = model.magicResistDecreaseGain;
  oriMoveSpeedGain = model.moveSpeedGain;
  oriCritGain = model.critGain;
  oriDodgeGain = model.dodgeGain;
  oriCritHurtScalerGain = model.critHurtScalerGain;
  oriPhysicalHurtScalerGain = model.physicalHurtScalerGain;
  oriMagicalHurtScalerGain = model.magicalHurtScalerGain;
  oriExtraGoldGain = model.extraGoldGain;
  oriExtraExperienceGain = model.extraExperienceGain;
  oriHealthRecoveryGain = model.healthRecoveryGain;
  oriMagicRecoveryGain = model.magicRecoveryGain;
  attackSpeed = model.attackSpeed;
  oriPrice = model.price;
  price = model.price;
  defaultQuality = model.defaultQuality;
  equipmentType = model.equipmentType;
  equipmentGrade = model.equipmentGrade;
  specProperties = model.specProperties;
  // A definition with a fixed gold, purple or gray quality gets exactly that one; the other values
  // go to the random roll.
  switch (defaultQuality) {
    case EquipmentDefaultQuality::Gold: ResetPropertiesByQuality(EquipmentQuality::Gold); break;
    case EquipmentDefaultQuality::Purple: ResetPropertiesByQuality(EquipmentQuality::Purple); break;
    case EquipmentDefaultQuality::Gray: ResetPropertiesByQuality(EquipmentQuality::Gray); break;
    default: RebuildEquipment(); break;
  }
  weaponType = model.weaponType;
  attachedPropertyGemstones.clear();
  InitDescription();
}

// Starts over from the ori gains, so repeated calls do not compound and special properties added
// earlier are gone. With a base attack of 20, a blue roll of 1.25 gives 25, and a later one starts
// from 20 again.
void Equipment::ResetPropertiesByQuality(EquipmentQuality newQuality) {
  quality = newQuality;
  maxHealthGain = oriMaxHealthGain;
  maxManaGain = oriMaxManaGain;
  attackGain = oriAttackGain;
  magicAttackGain = oriMagicAttackGain;
  armorGain = oriArmorGain;
  magicResistGain = oriMagicResistGain;
  armorDecreaseGain = oriArmorDecreaseGain;
  magicResistDecreaseGain = oriMagicResistDecreaseGain;
  moveSpeedGain = oriMoveSpeedGain;
  critGain = oriCritGain;
  dodgeGain = oriDodgeGain;
  critHurtScalerGain = oriCritHurtScalerGain;
  physicalHurtScalerGain = oriPhysicalHurtScalerGain;
  magicalHurtScalerGain = oriMagicalHurtScalerGain;
  extraGoldGain = oriExtraGoldGain;
  extraExperienceGain = oriExtraExperienceGain;
  healthRecoveryGain = oriHealthRecoveryGain;
  magicRecoveryGain = oriMagicRecoveryGain;

  float factor = 1;
  // The price is derived from oriPrice for the same reason. Blue doubles it and gold below grade
  // 10 triples it. Gold from grade 10 up and purple keep the factor 1, so their scaled gains equal
  // the base and just the special properties are added.
  switch (quality) {
    case EquipmentQuality::Blue:
      factor = engine::Random::Range(1.2f, 1.3f);
      price = 2 * oriPrice;
      break;
    case EquipmentQuality::Gold:
      if (equipmentGrade < 10) {
        factor = engine::Random::Range(1.3f, 1.4f);
        price = 3 * oriPrice;
      } else {
        price = oriPrice;
      }
      break;
    case EquipmentQuality::Purple: price = oriPrice; break;
    default:
      factor = engine::Random::Range(1.0f, 1.2f);
      price = oriPrice;
      break;
  }

  maxHealthGain = Scaled(maxHealthGain, factor);
  maxManaGain = Scaled(maxManaGain, factor);
  attackGain = Scaled(attackGain, factor);
  magicAttackGain = Scaled(magicAttackGain, factor);
  armorGain = Scaled(armorGain, factor);
  magicResistGain = Scaled(magicResistGain, factor);
  armorDecreaseGain = Scaled(armorDecreaseGain, factor);
  magicResistDecreaseGain = Scaled(magicResistDecreaseGain, factor);
  moveSpeedGain = Scaled(moveSpeedGain, factor);
  critGain *= factor;
  dodgeGain *= factor;
  critHurtScalerGain *= factor;
  physicalHurtScalerGain *= factor;
  magicalHurtScalerGain *= factor;
  extraGoldGain = Scaled(extraGoldGain, factor);
  extraExperienceGain = Scaled(extraExperienceGain, factor);
  healthRecoveryGain = Scaled(healthRecoveryGain, factor);
  magicRecoveryGain = Scaled(magicRecoveryGain, factor);

  // Special properties come after the scaling and so enter at their table value. Blue receives one
  // picked at random, gold and purple receive the whole list, and gray receives none. The
  // emptiness check is needed because the pick indexes the list.
  if (quality == EquipmentQuality::Blue) {
    if (!specProperties.empty())
      InitSpecificProperty(specProperties[engine::Random::Range(0, static_cast<int>(specProperties.size()))]);
  } else if (quality == EquipmentQuality::Gold || quality == EquipmentQuality::Purple) {
    for (const PropertySet& ps : specProperties) InitSpecificProperty(ps);
  }
  InitDescription();
}

// The roll runs from 0 to 99: 0 to 64 gives gray, 65 to 94 blue and 95 to 99 gold, so 65, 30 and 5
// percent. A piece that is already gold or purple keeps its quality, though gold below grade 10
// still draws a new factor.
void Equipment::RebuildEquipment() {
  int r = engine::Random::Range(0, 100);
  EquipmentQuality q = quality;
  if (q != EquipmentQuality::Gold && q != EquipmentQuality::Purple)
    q = r < 65 ? EquipmentQuality::Gray : r < 95 ? EquipmentQuality::Blue : EquipmentQuality::Gold;
  ResetPropertiesByQuality(q);
}

// Purple stays purple, so this call can not downgrade a piece. Calling it on a gold piece below
// grade 10 rolls its factor again.
void Equipment::SetToGoldQuality() {
  ResetPropertiesByQuality(quality == EquipmentQuality::Purple ? EquipmentQuality::Purple : EquipmentQuality::Gold);
}

// The gemstone is taken by value and configured before it is moved into the list, so the stored
// one is the configured one. The gain fields of the piece are not touched here.
void Equipment::AddPropertyGemstone(PropertyGemstone gemstone) {
  gemstone.GemStonePropertyConfigure();
  attachedPropertyGemstones.push_back(std::move(gemstone));
}

std::vector<PropertyGemstone> Equipment::RemovePropertyGemstons() {
  std::vector<PropertyGemstone> removed = std::move(attachedPropertyGemstones);
  // A moved-from vector has no guaranteed content, so it is cleared to make the piece surely empty
  // of gemstones.
  attachedPropertyGemstones.clear();
  // Each gemstone goes back as a single item, whatever count it carried while attached.
  for (auto& g : removed) g.itemCount = 1;
  return removed;
}

// Sets the current gains to neutral values: zero for what is added, 1.5 for the critical
// multiplier and 1 for the other two. The ori gains stay, so a later ResetPropertiesByQuality
// brings the piece's values back; the description texts are not rebuilt here.
void Equipment::ResetEquipmentToEmptyProperty() {
  maxHealthGain = maxManaGain = attackGain = magicAttackGain = 0;
  armorGain = magicResistGain = armorDecreaseGain = magicResistDecreaseGain = 0;
  moveSpeedGain = 0;
  critGain = dodgeGain = 0;
  extraGoldGain = extraExperienceGain = healthRecoveryGain = magicRecoveryGain = 0;
  critHurtScalerGain = 1.5f;
  physicalHurtScalerGain = 1;
  magicalHurtScalerGain = 1;
}

// Adds on top of the current gain. Whole-number properties lose the fraction, so 7.9 adds 7, while
// crit, dodge and the critical multiplier take the value as it is. A type without a case adds
// nothing.
void Equipment::InitSpecificProperty(const PropertySet& ps) {
  int whole = static_cast<int>(ps.value);
  switch (ps.type) {
    case PropertyType::MaxHealth: maxHealthGain += whole; break;
    case PropertyType::MaxMana: maxManaGain += whole; break;
    case PropertyType::Attack: attackGain += whole; break;
    case PropertyType::MagicAttack: magicAttackGain += whole; break;
    case PropertyType::MoveSpeed: moveSpeedGain += whole; break;
    case PropertyType::Armor: armorGain += whole; break;
    case PropertyType::MagicResist: magicResistGain += whole; break;
    case PropertyType::ArmorDecrease: armorDecreaseGain += whole; break;
    case PropertyType::MagicResistDecrease: magicResistDecreaseGain += whole; break;
    case PropertyType::ExtraGold: extraGoldGain += whole; break;
    case PropertyType::ExtraExperience: extraExperienceGain += whole; break;
    case PropertyType::HealthRecovery: healthRecoveryGain += whole; break;
    case PropertyType::MagicRecovery: magicRecoveryGain += whole; break;
    case PropertyType::Crit: critGain += ps.value; break;
    case PropertyType::Dodge: dodgeGain += ps.value; break;
    case PropertyType::CritHurtScaler: critHurtScalerGain += ps.value; break;
    default: break;
  }
}

// Base and current gain together choose the text. A positive base puts the line in the main text
// with the full current value: base 20 and current 27 shows +27, special share included. A zero
// base with a positive current gain, as when a special property adds 5 armor to a piece without
// any, goes to the attached text. A negative base gives no line.
void Equipment::InitDescription() {
  Lines gains, special;
  auto line = [&](auto ori, auto current, const std::string& text) {
    if (ori > 0) gains.Add(text);
    else if (ori == 0 && current > 0) special.Add(text);
  };
  auto whole = [&](int ori, int current, const char* pattern) { line(ori, current, FormatText(pattern, current)); };

  whole(oriAttackGain, attackGain, "攻击 +{0}");
  // Attack speed is a kind rather than a gain, so it skips the comparison and joins the main text
  // directly, for weapons alone.
  if (equipmentType == EquipmentType::Weapon) {
    switch (attackSpeed) {
      case AttackSpeed::Slow: gains.Add("攻速：慢速"); break;
      case AttackSpeed::Medium: gains.Add("攻速：中速"); break;
      case AttackSpeed::Fast: gains.Add("攻速：快速"); break;
      case AttackSpeed::VeryFast: gains.Add("攻速：极快"); break;
      default: break;
    }
  }
  whole(oriMaxHealthGain, maxHealthGain, "生命 +{0}");
  whole(oriMaxManaGain, maxManaGain, "魔法 +{0}");
  whole(oriMagicAttackGain, magicAttackGain, "魔法攻击 +{0}");
  whole(oriArmorGain, armorGain, "护甲 +{0}");
  whole(oriMagicResistGain, magicResistGain, "抗性 +{0}");
  whole(oriArmorDecreaseGain, armorDecreaseGain, "护甲穿透 +{0}");
  whole(oriMagicResistDecreaseGain, magicResistDecreaseGain, "抗性穿透 +{0}");
  whole(oriMoveSpeedGain, moveSpeedGain, "移动速度 +{0}");
  // Chances are stored as fractions and shown in percent with one decimal: 0.125 reads 12.5%. The
  // critical multiplier below is cut to a whole percent instead.
  line(oriCritGain, critGain, FormatText("暴击 +{0}%", OneDecimal(critGain * 100)));
  line(oriDodgeGain, dodgeGain, FormatText("闪避 +{0}%", OneDecimal(dodgeGain * 100)));
  line(oriCritHurtScalerGain, critHurtScalerGain,
       FormatText("暴击伤害 +{0}%", static_cast<int>(critHurtScalerGain * 100)));
  whole(oriExtraGoldGain, extraGoldGain, "额外金钱 +{0}");
  whole(oriExtraExperienceGain, extraExperienceGain, "额外经验 +{0}");
  whole(oriHealthRecoveryGain, healthRecoveryGain, "生命回复 +{0}");
  whole(oriMagicRecoveryGain, magicRecoveryGain, "魔法回复 +{0}");

  // Replaces both texts outright, so calling this again does not pile up lines; a piece with no
  // matching gains ends up with empty texts.
  itemDescription = gains.text;
  attachedPropertyDescription = special.text;
}

}  // namespace Quillmere
