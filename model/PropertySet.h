#pragma once
#include "model/PropertyType.h"

namespace Quillmere {

// One property and a value: a special property of an equipment definition or a quiz reward.
struct PropertySet {
  PropertyType type = PropertyType::MaxHealth;
  float value = 0;

  PropertySet() = default;
  PropertySet(PropertyType t, float v) : type(t), value(v) {}

  template <class V> void Fields(V& v) {
    v("type", type);
    v("value", value);
  }
};

}  // namespace Quillmere
