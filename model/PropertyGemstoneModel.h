#pragma once
#include "model/GemstoneValues.h"
#include "model/ItemModel.h"

namespace Quillmere {

// The definition of a gemstone kind. Only the base values and the grade are used when a
// gemstone is made.
struct PropertyGemstoneModel : ItemModel, GemstoneBaseValues, GemstoneGainValues {
  int healthGain = 0;
  int manaGain = 0;
  int experienceGain = 0;
  GemstoneGrade grade = GemstoneGrade::Low;

  template <class V> void Fields(V& v) {
    ItemFields(v);
    BaseFields(v);
    v("healthGain", healthGain);
    v("manaGain", manaGain);
    v("experienceGain", experienceGain);
    GainFields(v);
    v("grade", grade);
  }
};

}  // namespace Quillmere
