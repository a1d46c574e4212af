#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Quillmere::tools {

// The level generator's own random source: a 64-bit mix whose draws depend only on the
// seed, so one seed makes the same floors on every machine and standard library.
class LevelRandom {
 public:
  LevelRandom(uint64_t seed, uint64_t stream) : state_(Mix(seed) ^ Mix(stream + 0x9E3779B97F4A7C15ull)) {}

  uint64_t Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    return Mix(state_);
  }
  // 0 to n - 1; 0 when n is not positive.
  int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint64_t>(n)) : 0; }
  // low to high, both included; low when the range is empty. The span is counted in 64
  // bits, so a range over every int draws within it.
  int Range(int low, int high) {
    if (high <= low) return low;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
    return static_cast<int>(low + static_cast<int64_t>(Next() % span));
  }
  bool Percent(int chance) { return Below(100) < chance; }

  template <class T>
  void Shuffle(std::vector<T>& list) {
    for (size_t i = list.size(); i > 1; --i) std::swap(list[i - 1], list[static_cast<size_t>(Below(static_cast<int>(i)))]);
  }

 private:
  static uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  uint64_t state_;
};

}  // namespace Quillmere::tools
