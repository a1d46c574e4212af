#pragma once

namespace engine {

class AudioClip;

// Where the audio system sends sound: headless records it, the desktop plays it.
// Voices are numbered by the audio system; a voice id is never reused.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts a voice at a position (seconds) of the clip; the clip outlives the voice.
  virtual void Play(int voice, const AudioClip& clip, float volume, bool loop, double fromSeconds) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void Stop(int voice) = 0;
  // The voice reached the end of its clip by the clock; a device may let its last
  // buffered sound play out.
  virtual void Finished(int voice) { Stop(voice); }
  virtual void SetVolume(int voice, float volume) = 0;
};

}  // namespace engine
