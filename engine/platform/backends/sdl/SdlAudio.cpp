/*
 * Plays the engine's voices on SDL_mixer channels. Play converts a clip to the device format,
 * wraps the samples in a chunk and files both under the voice id. Finished moves a voice to
 * draining_, where its buffer survives until the channel falls quiet; Play and Finished both sweep
 * that list. A chunk points into its voice's pcm without owning it, so the samples must outlive
 * the chunk. The mixer reuses channels, so a stored number goes through ChannelOf before it is
 * acted on.
 */
#include "engine/platform/backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// A failed attempt leaves the audio subsystem closed, so the next one can start with a different
// driver.
bool TryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

SdlAudio::SdlAudio() { opened_ = Open(); }

bool SdlAudio::Open() {
  if (!TryOpen()) {
    Log::Warning(std::string("Audio device unavailable (") + SDL_GetError() + "); playing silently");
    // SDL chooses the driver when the subsystem starts, so the hint has to precede the second
    // attempt.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (!TryOpen()) {
      Log::Warning(std::string("No audio driver: ") + SDL_GetError());
      return false;
    }
  }
  // Play converts to what the mixer reports here, which need not be what was requested.
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  frequency_ = frequency;
  channels_ = channels;
  format_ = format;
  Mix_AllocateChannels(mixChannels_);
  return true;
}

SdlAudio::~SdlAudio() {
  if (!opened_) return;
  // With all channels halted first, nothing reads the buffers freed below, and Release need not
  // halt them singly.
  Mix_HaltChannel(-1);
  for (auto& [id, v] : voices_) Release(v, false);
  for (Voice& v : draining_) Release(v, false);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// An idle channel may since have been given to another sound; comparing chunks keeps this voice
// from pausing or stopping that one. A finished channel can still report its last chunk, so
// SweepDrained also asks whether it is playing.
int SdlAudio::ChannelOf(const Voice& v) const {
  if (v.channel < 0 || !v.chunk || v.channel >= mixChannels_) return -1;
  return Mix_GetChunk(v.channel) == v.chunk ? v.channel : -1;
}

void SdlAudio::Release(Voice& v, bool halt) {
  if (halt) {
    int ch = ChannelOf(v);
    if (ch >= 0) Mix_HaltChannel(ch);
  }
  // The chunk goes before the samples it points to. Nulling it makes a repeated Release harmless.
  if (v.chunk) Mix_FreeChunk(v.chunk);
  v.chunk = nullptr;
  v.pcm.clear();
}

void SdlAudio::SweepDrained() {
  std::erase_if(draining_, [this](Voice& v) {
    int ch = ChannelOf(v);
    if (ch >= 0 && Mix_Playing(ch)) return false;
    Release(v, true);
    return true;
  });
}

void SdlAudio::Play(int voice, const AudioClip& clip, float volume, bool loop, double fromSeconds) {
  if (!opened_) return;
  SweepDrained();
  // Starting a voice id again replaces its sound instead of layering a second one.
  Stop(voice);
  // A looping sound repeats the whole clip, so it always starts at the beginning.
  int64_t first = loop ? 0 : static_cast<int64_t>(fromSeconds * clip.frequency());
  // A start of 1.5 s at 44100 Hz is frame 66150, or array offset 132300 in stereo. A start past
  // the end clamps to the end, leaves no bytes and plays nothing.
  first = std::clamp<int64_t>(first, 0, clip.samples());
  size_t offset = static_cast<size_t>(first) * static_cast<size_t>(clip.channels());
  size_t bytes = (clip.data().size() - offset) * sizeof(int16_t);
  if (bytes == 0) return;

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.frequency(), format_,
                        static_cast<Uint8>(channels_), frequency_) < 0) {
    Log::Warning("Audio: cannot convert " + clip.name() + ": " + SDL_GetError());
    return;
  }
  Voice v;
  cvt.len = static_cast<int>(bytes);
  // Conversion happens in place, so the buffer needs room for the largest stage. Going from 22050
  // Hz mono to 44100 Hz stereo, for instance, quadruples the data. The buffer is cut to the real
  // length afterwards.
  v.pcm.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(v.pcm.data(), clip.data().data() + offset, bytes);
  cvt.buf = v.pcm.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Warning("Audio: cannot convert " + clip.name() + ": " + SDL_GetError());
    return;
  }
  v.pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  v.chunk = Mix_QuickLoad_RAW(v.pcm.data(), static_cast<Uint32>(v.pcm.size()));
  if (!v.chunk) return;
  v.channel = Mix_PlayChannel(-1, v.chunk, loop ? -1 : 0);
  // When all channels are busy the pool grows for good, first from 16 to 24, and the sound gets a
  // second try.
  if (v.channel < 0) {
    mixChannels_ += 8;
    Mix_AllocateChannels(mixChannels_);
    v.channel = Mix_PlayChannel(-1, v.chunk, loop ? -1 : 0);
  }
  if (v.channel < 0) {
    Release(v, false);
    return;
  }
  Mix_Volume(v.channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
  // Moving the vector keeps its heap block, so the chunk's pointer into pcm stays valid.
  voices_[voice] = std::move(v);
}

void SdlAudio::Pause(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  int ch = ChannelOf(it->second);
  if (ch >= 0) Mix_Pause(ch);
}

void SdlAudio::Resume(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  int ch = ChannelOf(it->second);
  if (ch >= 0) Mix_Resume(ch);
}

void SdlAudio::Stop(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Release(it->second, true);
  voices_.erase(it);
}

void SdlAudio::Finished(int voice) {
  // The device lags the clock by its buffer: let the tail play out, free it later.
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // The voice id is free for a new sound while the old tail still plays.
  draining_.push_back(std::move(it->second));
  voices_.erase(it);
  SweepDrained();
}

void SdlAudio::SetVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  int ch = ChannelOf(it->second);
  if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace engine
