/*
 * Builds bag gemstones from a definition or from another gemstone, and rolls the single value a
 * gemstone grants. Construction copies base values only; the roll later turns one base into a gain
 * and its text.
 */
#include "model/PropertyGemstone.h"

#include "engine/core/Random.h"
#include "foundation/Rounding.h"
#include "model/FormatText.h"

namespace Quillmere {

namespace {
// Line i must describe the property at index i of kGemstoneBases and kGemstoneGains, because one
// index drives all three.
const char* const kGemstoneLines[18] = {
    "生命 +{0}",     "魔法 +{0}",     "攻击 +{0}",     "魔法攻击 +{0}", "护甲 +{0}",     "抗性 +{0}",
    "护甲穿透 +{0}", "抗性穿透 +{0}", "移速 +{0}",     "暴击 +{0}%",    "闪避 +{0}%",    "暴击倍率 +{0}%",
    "物理伤害 +{0}%", "魔法伤害 +{0}%", "额外金钱 +{0}", "额外经验 +{0}", "生命回复 +{0}", "魔法回复 +{0}",
};

}  // namespace

PropertyGemstone::PropertyGemstone(const PropertyGemstoneModel& model, int count) {
  InitBaseProperties(model);
  itemType = ItemType::PropertyGemstone;
  itemCount = count;
  static_cast<GemstoneBaseValues&>(*this) = model;
  grade = model.grade;
}

PropertyGemstone::PropertyGemstone(const PropertyGemstone& other, int count) {
  itemId = other.itemId;
  itemName = other.itemName;
  itemDescription = other.itemDescription;
  spriteName = other.spriteName;
  price = other.price;
  itemType = ItemType::PropertyGemstone;
  itemCount = count;
  // Assigns the base part alone, so a gain already rolled on the other gemstone is not carried
  // over.
  static_cast<GemstoneBaseValues&>(*this) = other;
  grade = other.grade;
}

void PropertyGemstone::GemStonePropertyConfigure() {
  for (int i = 0; i < 18; ++i) {
    int base = this->*kGemstoneBases[i];
    if (base <= 0) continue;
    float factor = engine::Random::Range(0.7f, 1.3f);
    // A base of 10 with a factor of 1.2 is stored and shown as 12.
    int value = RoundToInt(factor * static_cast<float>(base));
    this->*kGemstoneGains[i] = value;
    propertyDescription = FormatText(kGemstoneLines[i], value);
    return;
  }
}

}  // namespace Quillmere
