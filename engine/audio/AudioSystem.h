#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/HeadlessAudio.h"

namespace engine {

class Engine;
class AudioSource;

// Keeps the playing sources of one engine: advances their time on real time each
// frame, ends sounds that reached their clip's length, and forwards every change to
// the backend (headless by default; the desktop installs a device backend).
class AudioSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  void Tick();
  // Replaces the backend; null goes back to headless. Playing sounds carry over.
  void UseBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // What the headless backend started, in order; empty under another backend.
  const std::vector<PlayedClip>& PlayedClips() const;
  void ClearPlayedClips();
  size_t PlayingCount() const { return active_.size(); }

 private:
  friend class AudioSource;
  void Start(AudioSource& source);
  void Pause(AudioSource& source);
  void Resume(AudioSource& source);
  void Stop(AudioSource& source, bool reachedEnd = false);
  void SetVolume(AudioSource& source);
  void Forget(AudioSource& source);

  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  HeadlessAudio* headless_ = nullptr;
  std::vector<AudioSource*> active_;
  int nextVoice_ = 1;
};

}  // namespace engine
