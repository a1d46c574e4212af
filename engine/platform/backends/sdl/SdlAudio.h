#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// The desktop audio backend: SDL2_mixer channels, one per voice, so music loops on
// one channel while effects and pronunciations use others, each with its volume.
// Clips are converted to the device format when they start. When no device opens it
// falls back to SDL's dummy driver, and failing that stays silent. Installed by the
// desktop app into the audio system, which owns it.
class SdlAudio : public AudioBackend {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // False when not even the dummy driver opened; every call is then a no-op.
  bool opened() const { return opened_; }

  void Play(int voice, const AudioClip& clip, float volume, bool loop, double fromSeconds) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void Stop(int voice) override;
  void Finished(int voice) override;
  void SetVolume(int voice, float volume) override;

 private:
  struct Voice {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
    std::vector<uint8_t> pcm;
  };
  bool Open();
  // The voice's channel while it still plays this voice's chunk, else -1.
  int ChannelOf(const Voice& v) const;
  void Release(Voice& v, bool halt);
  void SweepDrained();

  bool opened_ = false;
  int frequency_ = 0;
  int channels_ = 0;
  uint16_t format_ = 0;
  int mixChannels_ = 16;
  std::map<int, Voice> voices_;
  std::vector<Voice> draining_;
};

}  // namespace engine
