/*
 * Produces the numbers behind Random, either from a seeded generator or from queued values that
 * fall back to one. Both kinds answer an empty or reversed range with its minimum, and the
 * program-wide source is made on first use.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

int SeededRandom::RangeInt(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(gen_);
}

float SeededRandom::RangeFloat(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Draw on a closed grid so both ends can come up.
  std::uniform_int_distribution<uint32_t> dist(0, 1u << 24);
  // A float holds every integer up to 2^24 exactly, so a draw of 0 gives t = 0 and the largest
  // draw gives t = 1.
  float t = static_cast<float>(dist(gen_)) / static_cast<float>(1u << 24);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

int ScriptedRandom::RangeInt(int minInclusive, int maxExclusive) {
  if (ints_.empty()) return fallback_.RangeInt(minInclusive, maxExclusive);
  int v = ints_.front();
  // The scripted value is used up even when the range turns out to be empty, so later values keep
  // their place in the script.
  ints_.pop_front();
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::clamp(v, minInclusive, maxExclusive - 1);
}

float ScriptedRandom::RangeFloat(float minInclusive, float maxInclusive) {
  if (floats_.empty()) return fallback_.RangeFloat(minInclusive, maxInclusive);
  float v = floats_.front();
  floats_.pop_front();
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::clamp(v, minInclusive, maxInclusive);
}

namespace {
std::unique_ptr<RandomSource>& Holder() {
  static std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>();
  return source;
}
}  // namespace

RandomSource& Random::Source() { return *Holder(); }

void Random::SetSource(std::unique_ptr<RandomSource> source) {
  // Replacing the source frees the old one, so a reference kept from Source() must not be used
  // afterwards.
  Holder() = source ? std::move(source) : std::make_unique<SeededRandom>();
}

}  // namespace engine
