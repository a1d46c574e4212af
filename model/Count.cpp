/*
 * Draws from an inclusive range through an engine call whose upper bound is exclusive for whole
 * numbers.
 */
#include "model/Count.h"

#include <cstdint>
#include <limits>

#include "engine/core/Random.h"

namespace Quillmere {

int Count::GetAValueWithinRange() const {
  if (maximum < minimum) return minimum;
  // Here maximum + 1 would overflow int.
  if (maximum == std::numeric_limits<int>::max()) return engine::Random::Range(minimum, maximum);
  return engine::Random::Range(minimum, maximum + 1);
}

}  // namespace Quillmere
