#pragma once
#include <cmath>
#include <limits>

namespace Quillmere {

// "Rounded to a whole number": halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Every other float-to-int conversion of the game truncates. Values from files may lie
// beyond any int: those saturate at the int limits, and NaN gives 0.
inline int RoundToInt(double value) {
  double r = std::nearbyint(value);
  if (std::isnan(r)) return 0;
  if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(r);
}
inline int RoundToInt(float value) { return RoundToInt(static_cast<double>(value)); }

}  // namespace Quillmere
