#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sound {

// A mono buffer of float samples that the sound tool mixes notes and noise into, then
// writes as a 16-bit WAV file. Everything is computed from the arguments alone (the noise
// comes from a fixed-seed generator), so the same calls give the same bytes.
class Synth {
 public:
  enum class Wave { Sine, Square, Triangle, Saw, Noise };

  static constexpr int kRate = 22050;

  explicit Synth(float seconds);

  // A note from start for length seconds, gliding from f0 to f1 Hz, with a short attack
  // and an exponential decay (decay: seconds to fall to about a third).
  void Tone(float start, float length, float f0, float f1, Wave wave, float gain, float decay = 0.2f);
  // Frequency of a note number (69 = A4 at 440 Hz).
  static float Note(int midi);

  // Scales the mix so its peak sits at the given level; nothing for silence.
  void Normalise(float peak = 0.8f);
  float Peak() const;
  double Seconds() const { return double(samples_.size()) / kRate; }
  std::vector<uint8_t> Wav() const;
  bool WriteWav(const std::string& path, std::string* error) const;

 private:
  float NextNoise();
  std::vector<float> samples_;
  uint32_t noise_ = 0x1234567u;
};

}  // namespace sound
