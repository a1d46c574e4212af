/*
 * Appends each started voice to the history, stamped with the current real time, or 0 without a
 * clock.
 */
#include "engine/audio/HeadlessAudio.h"

#include "engine/audio/AudioClip.h"

namespace engine {

void HeadlessAudio::Play(int, const AudioClip& clip, float volume, bool loop, double) {
  history_.push_back({clip.name(), volume, loop, realtime_ ? *realtime_ : 0.0});
}

}  // namespace engine
