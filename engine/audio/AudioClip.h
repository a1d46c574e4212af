#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// A decoded sound: interleaved 16-bit PCM with its channel count and sample rate.
// Made from WAV, OGG or MP3 files, or from MP3 bytes fetched at run time; the same
// decoding runs headless, so the length is always known. Shared by sources and caches.
class AudioClip : public Asset {
 public:
  // The clip in a sound file, named after the file's stem; null (and logged) when the
  // file is missing or does not decode.
  static std::shared_ptr<AudioClip> FromFile(const std::string& path);
  // The clip in MP3 data held in memory; null (and logged) for anything else.
  static std::shared_ptr<AudioClip> FromMp3Bytes(const std::vector<uint8_t>& bytes, const std::string& name);
  // Decodes any supported format from memory; source names the data in log lines.
  static std::shared_ptr<AudioClip> FromBytes(const std::vector<uint8_t>& bytes, const std::string& name,
                                              const std::string& source);
  // A clip over PCM the caller made (interleaved frames); null on bad arguments.
  static std::shared_ptr<AudioClip> FromPcm(std::vector<int16_t> samples, int channels, int frequency,
                                            const std::string& name);

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames (one sample per channel each).
  int64_t samples() const { return frames_; }
  // Seconds.
  double length() const { return frequency_ > 0 ? static_cast<double>(frames_) / frequency_ : 0.0; }
  const std::vector<int16_t>& data() const { return data_; }

 private:
  static std::shared_ptr<AudioClip> Decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                           const std::string& source, bool mp3Only);
  std::vector<int16_t> data_;
  int channels_ = 0;
  int frequency_ = 0;
  int64_t frames_ = 0;
};

}  // namespace engine
