#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace engine {

// Where random numbers come from. Integer ranges exclude the upper bound,
// float ranges include both ends.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int RangeInt(int minInclusive, int maxExclusive) = 0;
  virtual float RangeFloat(float minInclusive, float maxInclusive) = 0;
};

// The default source: a seeded Mersenne twister.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint32_t seed = 5489u) : gen_(seed) {}
  int RangeInt(int minInclusive, int maxExclusive) override;
  float RangeFloat(float minInclusive, float maxInclusive) override;

 private:
  std::mt19937 gen_;
};

// A source for tests: answers scripted values in order, then falls back to a seeded source.
// A scripted value outside the asked range is clamped into it.
class ScriptedRandom : public RandomSource {
 public:
  void PushInt(int value) { ints_.push_back(value); }
  void PushFloat(float value) { floats_.push_back(value); }
  int RangeInt(int minInclusive, int maxExclusive) override;
  float RangeFloat(float minInclusive, float maxInclusive) override;

 private:
  std::deque<int> ints_;
  std::deque<float> floats_;
  SeededRandom fallback_;
};

// The one random source of the program.
class Random {
 public:
  static int Range(int minInclusive, int maxExclusive) { return Source().RangeInt(minInclusive, maxExclusive); }
  static float Range(float minInclusive, float maxInclusive) { return Source().RangeFloat(minInclusive, maxInclusive); }
  static float value() { return Range(0.f, 1.f); }
  static RandomSource& Source();
  // Replaces the source; null restores a fresh default source.
  static void SetSource(std::unique_ptr<RandomSource> source);
};

}  // namespace engine
