#pragma once
#include <cmath>

namespace Quillmere {

// "Rounded to a whole number": halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Every other float-to-int conversion of the game truncates.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
inline int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace Quillmere
