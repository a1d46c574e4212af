#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace Quillmere {

// Plays all of the game's audio: music and effects are built-in clips under "Audio/"
// at the player's volume setting, pronunciations are handed in and play at full volume.
// Lives on the root object "GameManager".
class SoundManager : public engine::Component {
  ENGINE_COMPONENT(SoundManager)

 public:
  engine::Handle<engine::AudioSource> bgmAS;
  engine::Handle<engine::AudioSource> pronunciationAS;
  std::vector<engine::Handle<engine::AudioSource>> audioSourceList;

  // Plays an effect once on an idle effect source; volume -1 means the volume setting.
  void PlayAudioClip(const std::string& audioPath, bool isLoop = false, float volume = -1);
  // Starts a piece of music at half the volume setting unless it is already playing.
  void PlayBgmAudioClip(const std::string& bgmName, bool isLoop = true);
  void PlayPronuncitaion(std::shared_ptr<engine::AudioClip> clip, bool isLoop = false);
  // Music and every effect source take the full volume setting.
  void UpdateVolume();
  void PauseBgm();
  void ResumeBgm();
  void StopBgm();
  // The built-in clip at a resource path; null (logged) for a missing clip or a path that
  // is not a plain resource name.
  std::shared_ptr<engine::AudioClip> GetAudioClip(const std::string& path);
  int GetIdleAudioSourceIndex() const;

  void Reflect(engine::FieldVisitor& f) override;

 private:
  static float SystemVolume();
};

}  // namespace Quillmere
