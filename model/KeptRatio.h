#pragma once
#include "foundation/Rounding.h"

namespace Quillmere {

// The share of a current value (health or mana) kept when its maximum changes, computed
// in single precision with the product first. An old maximum of 0 keeps nothing.
inline float KeptShare(int oldValue, int oldMax, int newMax) {
  return static_cast<float>(oldValue) * static_cast<float>(newMax) / static_cast<float>(oldMax);
}
// Cut toward zero.
inline int KeptRatioCut(int oldValue, int oldMax, int newMax) {
  return oldMax == 0 ? 0 : static_cast<int>(KeptShare(oldValue, oldMax, newMax));
}
// Rounded, halves to even.
inline int KeptRatioRounded(int oldValue, int oldMax, int newMax) {
  return oldMax == 0 ? 0 : RoundToInt(KeptShare(oldValue, oldMax, newMax));
}

}  // namespace Quillmere
