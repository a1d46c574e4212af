/*
 * Holds a source's clip, settings and position, and leaves its voice to the engine's audio system.
 * The system pointer is set when a voice starts and cleared when it ends, so pausing or stopping
 * an idle source reaches no backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// Copies the settings only: the copy starts idle, with no voice and no place in the system's list.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_) {}

AudioSource::~AudioSource() {
  // The system keeps a raw pointer to this source, which would dangle without this.
  if (system_) system_->Stop(*this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Must come before the swap, as the running voice still uses the old clip.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (system_) system_->SetVolume(*this);
}

void AudioSource::Play() {
  if (!IsUsable(clip_) || !gameObject() || !isActiveAndEnabled()) return;
  if (system_ && isPaused()) {
    system_->Resume(*this);
    return;
  }
  if (isPlaying()) time_ = 0;
  Engine* engine = Engine::Current();
  if (!engine) return;
  if (time_ >= clip_->length()) time_ = 0;
  engine->audio().Start(*this);
}

void AudioSource::Pause() {
  if (system_) system_->Pause(*this);
}

void AudioSource::UnPause() {
  if (system_) system_->Resume(*this);
}

void AudioSource::Stop() {
  if (system_) system_->Stop(*this);
  time_ = 0;
}

void AudioSource::Reflect(FieldVisitor& v) {
  v("clip", clip_);
  v("volume", volume_);
  v("loop", loop_);
  v("playOnAwake", playOnAwake_);
  // Brings a value written by the visitor back into range.
  volume_ = std::clamp(volume_, 0.f, 1.f);
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
