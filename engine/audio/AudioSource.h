#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays one clip at a time on its object: volume, loop, play on activation, and the
// play / pause / resume / stop controls. Playback time runs on real time, so a time
// scale of 0 does not hold a sound. Stops when its object is deactivated or destroyed.
class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A new clip stops the current one.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  // Clamped to 0..1; applies at once to a playing sound.
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  // Applies from the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Starts the clip from the beginning (a paused sound goes on from where it paused).
  // Does nothing without a usable clip or while the object is inactive.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // True while sounding; false when paused, stopped or finished.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(time_); }

  void Reflect(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  void StartVoice();
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool playing_ = false;
  bool paused_ = false;
  bool voiceLoop_ = false;
  double time_ = 0;
  int voice_ = 0;
  AudioSystem* system_ = nullptr;
};

}  // namespace engine
