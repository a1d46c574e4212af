/*
 * Adds tones into a buffer whose length is fixed at construction, then renders it as WAV bytes.
 * Tone sums onto what is already there, so calls may overlap in time, and Normalise belongs after
 * the last of them. The noise state runs on from one tone to the next, so the order of noise tones
 * affects the result.
 */
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sound {

namespace {
constexpr float kPi = 3.14159265f;
}

Synth::Synth(float seconds) : samples_(size_t(std::max(seconds, 0.f) * kRate), 0.f) {}

float Synth::Note(int midi) { return 440.f * std::pow(2.f, float(midi - 69) / 12.f); }

// Xorshift steps, which never reach zero from a nonzero state; zero would repeat for ever. The
// remainder 0 to 20000 maps to -1 to 1.
float Synth::NextNoise() {
  noise_ ^= noise_ << 13;
  noise_ ^= noise_ >> 17;
  noise_ ^= noise_ << 5;
  return float(noise_ % 20001) / 10000.f - 1.f;
}

void Synth::Tone(float start, float length, float f0, float f1, Wave wave, float gain, float decay) {
  const size_t first = size_t(std::max(start, 0.f) * kRate);
  const size_t count = size_t(std::max(length, 0.f) * kRate);
  const float attack = std::min(0.005f, length / 4);
  double phase = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const float t = float(i) / kRate, u = float(i) / std::max<size_t>(count, 1);
    const float f = f0 + (f1 - f0) * u;
    // Summing the phase step by step keeps the wave unbroken while the frequency glides.
    phase += double(f) / kRate;
    const float p = float(phase - std::floor(phase));
    float v = 0;
    switch (wave) {
      case Wave::Sine: v = std::sin(2 * kPi * p); break;
      case Wave::Square: v = p < 0.5f ? 0.6f : -0.6f; break;
      case Wave::Triangle: v = 4 * std::fabs(p - 0.5f) - 1; break;
      case Wave::Saw: v = (2 * p - 1) * 0.7f; break;
      case Wave::Noise: v = NextNoise(); break;
    }
    float env = t < attack ? t / attack : std::exp(-(t - attack) / std::max(decay, 0.001f));
    // A short release so notes never end in a click.
    const float tail = length - t;
    if (tail < 0.01f) env *= tail / 0.01f;
    samples_[first + i] += v * env * gain;
  }
}

float Synth::Peak() const {
  float peak = 0;
  for (float s : samples_) peak = std::max(peak, std::fabs(s));
  return peak;
}

void Synth::Normalise(float peak) {
  const float now = Peak();
  if (now <= 0) return;
  for (float& s : samples_) s *= peak / now;
}

std::vector<uint8_t> Synth::Wav() const {
  std::vector<uint8_t> out;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
  };
  const uint32_t data = uint32_t(samples_.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: one second is 44100 data bytes, so 44136 is
  // written.
  u32(36 + data);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  u32(data);
  // Without the clamp, a sample beyond 1 would wrap round to the opposite sign in 16 bits.
  for (float s : samples_) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767))));
  return out;
}

bool Synth::WriteWav(const std::string& path, std::string* error) const {
  std::vector<uint8_t> bytes = Wav();
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out && error) *error = path + ": cannot write";
  return bool(out);
}

}  // namespace sound
