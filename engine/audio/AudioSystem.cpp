/*
 * Tracks the sources that have a voice, paused ones included, and mirrors each change to the
 * backend. A source enters the list on its start and leaves it on stopping, when its link back to
 * the system is cleared too. Each tick moves the positions on by unscaled time and decides itself
 * when a clip is over, so ends do not depend on a device.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
// Steps of real time add up in double; this absorbs their rounding at a clip's end.
constexpr double kEndSlack = 1e-6;
}

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) { UseBackend(nullptr); }

// Sources may outlive the system; unlinking them keeps their destructors from calling into it.
AudioSystem::~AudioSystem() {
  for (AudioSource* s : active_) {
    s->playing_ = false;
    s->system_ = nullptr;
  }
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) {
    // The backend gets the clock's address, not a value, so it reads the current time at each
    // start.
    auto headless = std::make_unique<HeadlessAudio>(&engine_.clock().realtimeSinceStartup);
    headless_ = headless.get();
    backend = std::move(headless);
  } else {
    headless_ = nullptr;
  }
  if (backend_) {
    for (AudioSource* s : active_) backend_->Stop(s->voice_);
  }
  backend_ = std::move(backend);
  for (AudioSource* s : active_) {
    // Voices keep their ids and go on from their current position; a paused one is started, then
    // paused again.
    backend_->Play(s->voice_, *s->clip_, s->volume_, s->voiceLoop_, s->time_);
    if (s->paused_) backend_->Pause(s->voice_);
  }
}

const std::vector<PlayedClip>& AudioSystem::PlayedClips() const {
  static const std::vector<PlayedClip> kNone;
  return headless_ ? headless_->history() : kNone;
}

void AudioSystem::ClearPlayedClips() {
  if (headless_) headless_->ClearHistory();
}

void AudioSystem::Tick() {
  double dt = engine_.clock().unscaledDeltaTime;
  // Stop erases from active_, so sources are collected here and stopped after the loop.
  std::vector<AudioSource*> ended;
  std::vector<AudioSource*> invalid;
  for (AudioSource* s : active_) {
    if (!s->clip_->IsValid()) {
      invalid.push_back(s);  // its package was unloaded: it plays nothing more
      continue;
    }
    if (s->paused_) continue;
    s->time_ += dt;
    double length = s->clip_->length();
    if (s->time_ + kEndSlack < length) continue;
    if (s->voiceLoop_ && length > 0) {
      // With a length of 2, a time of 2.05 wraps to 0.05. A time just short of the end, let in by
      // the slack, is unchanged by fmod and is set to 0 below.
      s->time_ = std::fmod(s->time_, length);
      if (s->time_ + kEndSlack >= length) s->time_ = 0;
    } else {
      ended.push_back(s);
    }
  }
  for (AudioSource* s : ended) Stop(*s, true);
  for (AudioSource* s : invalid) Stop(*s);
}

void AudioSystem::Start(AudioSource& s) {
  // A restarted source is already listed, and a second entry would advance its time twice per
  // tick.
  if (s.playing_) {
    backend_->Stop(s.voice_);
  } else {
    active_.push_back(&s);
  }
  s.playing_ = true;
  s.paused_ = false;
  // Fixed for this voice, so a later SetLoop waits for the next start.
  s.voiceLoop_ = s.loop_;
  s.voice_ = nextVoice_++;
  s.system_ = this;
  backend_->Play(s.voice_, *s.clip_, s.volume_, s.voiceLoop_, s.time_);
}

void AudioSystem::Pause(AudioSource& s) {
  if (!s.playing_ || s.paused_) return;
  s.paused_ = true;
  backend_->Pause(s.voice_);
}

void AudioSystem::Resume(AudioSource& s) {
  if (!s.playing_ || !s.paused_) return;
  s.paused_ = false;
  backend_->Resume(s.voice_);
}

void AudioSystem::Stop(AudioSource& s, bool reachedEnd) {
  // Makes repeated stops harmless, as when a source is disabled and then destroyed.
  if (!s.playing_) return;
  if (reachedEnd) {
    backend_->Finished(s.voice_);
  } else {
    backend_->Stop(s.voice_);
  }
  s.playing_ = false;
  s.paused_ = false;
  s.time_ = 0;
  Forget(s);
}

void AudioSystem::SetVolume(AudioSource& s) {
  if (s.playing_) backend_->SetVolume(s.voice_, s.volume_);
}

void AudioSystem::Forget(AudioSource& s) {
  active_.erase(std::remove(active_.begin(), active_.end(), &s), active_.end());
  s.system_ = nullptr;
}

}  // namespace engine
