#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One start of a voice as the headless backend saw it.
struct PlayedClip {
  std::string clip;
  float volume = 1;
  bool loop = false;
  // Real time since start-up when the voice started.
  double time = 0;
};

// The default audio backend: no device; keeps the history of what started so tests
// can read it. Owned by the audio system.
class HeadlessAudio : public AudioBackend {
 public:
  explicit HeadlessAudio(const double* realtime) : realtime_(realtime) {}
  void Play(int voice, const AudioClip& clip, float volume, bool loop, double fromSeconds) override;
  void Pause(int) override {}
  void Resume(int) override {}
  void Stop(int) override {}
  void SetVolume(int, float) override {}

  const std::vector<PlayedClip>& history() const { return history_; }
  void ClearHistory() { history_.clear(); }

 private:
  const double* realtime_;
  std::vector<PlayedClip> history_;
};

}  // namespace engine
