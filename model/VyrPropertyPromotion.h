#pragma once
#include <string>

#include "model/PropertyType.h"

namespace Quillmere {

// A property a character could sell: which property, by how much, for how much gold.
// Carried in the character files; no panel offers it.
struct VyrPropertyPromotion {
  PropertyType propertyType = PropertyType::MaxHealth;
  int promotion = 0;
  int promotionPrice = 0;

  VyrPropertyPromotion() = default;
  VyrPropertyPromotion(PropertyType type, int value, int price) : propertyType(type), promotion(value), promotionPrice(price) {}

  template <class V> void Fields(V& v) {
    v("propertyType", propertyType);
    v("promotion", promotion);
    v("promotionPrice", promotionPrice);
  }

  // The offer's label, e.g. "物理攻击+12" or "暴击+1.5%"; empty for the hurt scalers,
  // health and mana.
  std::string GetPropertyPromotionTint() const;
};

}  // namespace Quillmere
