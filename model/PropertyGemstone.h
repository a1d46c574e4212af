#pragma once
#include <string>

#include "model/GemstoneValues.h"
#include "model/Item.h"
#include "model/PropertyGemstoneModel.h"

namespace Quillmere {

// A gemstone in the bag or inlaid in a piece. Made by id or copied it has no value yet;
// the copy that is inlaid rolls one (GemStonePropertyConfigure).
class PropertyGemstone : public Item, public GemstoneBaseValues, public GemstoneGainValues {
 public:
  GemstoneGrade grade = GemstoneGrade::Low;
  std::string propertyDescription;

  PropertyGemstone() { itemId = -1; }
  PropertyGemstone(const PropertyGemstoneModel& model, int itemCount);
  // A fresh gemstone of another's kind: its texts, price, base values and grade, no value.
  PropertyGemstone(const PropertyGemstone& other, int itemCount);
  PropertyGemstone(const PropertyGemstone&) = default;
  PropertyGemstone& operator=(const PropertyGemstone&) = default;

  // Rolls the value of the first positive base (0.7 to 1.3 times it, rounded) and writes
  // its text; with no positive base nothing changes.
  void GemStonePropertyConfigure();

  template <class V> void Fields(V& v) {
    ItemFields(v);
    BaseFields(v);
    GainFields(v);
    v("grade", grade);
    v("propertyDescription", propertyDescription);
  }
};

}  // namespace Quillmere
