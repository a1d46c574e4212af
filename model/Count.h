#pragma once

namespace Quillmere {

// An inclusive range of whole numbers, such as the gold of a floor's gold packs.
struct Count {
  int minimum = 0;
  int maximum = 0;

  Count() = default;
  Count(int min, int max) : minimum(min), maximum(max) {}

  template <class V> void Fields(V& v) {
    v("minimum", minimum);
    v("maximum", maximum);
  }

  // A number drawn uniformly from minimum to maximum, both included; minimum when the
  // range is empty.
  int GetAValueWithinRange() const;
};

}  // namespace Quillmere
