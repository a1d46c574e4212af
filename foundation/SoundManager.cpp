/*
 * Plays music, effects and word pronunciation through separate audio sources, so that one kind
 * does not replace another. Effects and music are requested by name: the name is put under its
 * resource root, checked, loaded and given to a source. Pronunciations arrive as finished clips
 * and skip those steps.
 */
#include "foundation/SoundManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "foundation/GameManager.h"

namespace Quillmere {

namespace {
const std::string kAudioRoot = "Audio/";
const std::string kBgmRoot = "Audio/BGM/";

// Names may come with or without the root: "hit" becomes "Audio/hit", and "Audio/hit" stays as it
// is.
std::string UnderRoot(const std::string& root, const std::string& path) {
  return path.rfind(root, 0) == 0 ? path : root + path;
}

// Sound names come from data: only plain relative resource names are accepted.
bool IsResourceName(const std::string& path) {
  // Two dots are refused anywhere in the name, so "a..b" is turned down as well.
  return !path.empty() && path.front() != '/' && path.find('\\') == std::string::npos &&
         path.find("..") == std::string::npos;
}
}  // namespace

float SoundManager::SystemVolume() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameDataCenter->gameSettings().systemVolume : 0.5f;
}

std::shared_ptr<engine::AudioClip> SoundManager::GetAudioClip(const std::string& path) {
  if (!IsResourceName(path)) {
    engine::Log::Warning("refused sound name " + path);
    return nullptr;
  }
  return engine::Resources::Load<engine::AudioClip>(path);
}

// Index 0 has two meanings: the first source is idle, or none is and its sound gets replaced. It
// is also returned for an empty list, so callers must check for that before indexing.
int SoundManager::GetIdleAudioSourceIndex() const {
  for (size_t i = 0; i < audioSourceList.size(); ++i)
    if (audioSourceList[i] && !audioSourceList[i]->isPlaying()) return static_cast<int>(i);
  return 0;
}

void SoundManager::PlayAudioClip(const std::string& audioPath, bool isLoop, float volume) {
  std::shared_ptr<engine::AudioClip> clip = GetAudioClip(UnderRoot(kAudioRoot, audioPath));
  if (!clip) {
    engine::Log::Warning("未找到名为" + audioPath + "的音乐");
    return;
  }
  if (audioSourceList.empty()) return;
  engine::AudioSource* source = audioSourceList[static_cast<size_t>(GetIdleAudioSourceIndex())].Get();
  if (!source) return;
  source->SetClip(clip);
  source->SetLoop(isLoop);
  // A volume of -1 asks for the player's setting; other values are used as given.
  source->SetVolume(volume == -1 ? SystemVolume() : volume);
  source->Play();
}

void SoundManager::PlayBgmAudioClip(const std::string& bgmName, bool isLoop) {
  engine::AudioSource* source = bgmAS.Get();
  if (!source) return;
  // Asking again for the track that is playing leaves it running instead of starting it over.
  if (source->isPlaying() && source->clip() && source->clip()->name() == bgmName) return;
  std::shared_ptr<engine::AudioClip> clip = GetAudioClip(UnderRoot(kBgmRoot, bgmName));
  if (!clip) return;
  engine::Log::Info(clip->name());
  source->SetClip(clip);
  source->SetLoop(isLoop);
  // Music starts at half the setting: 0.8 gives 0.4.
  source->SetVolume(SystemVolume() * 0.5f);
  source->Play();
}

// The unnamed flag has no effect. Words are spoken at full volume whatever the setting, and
// UpdateVolume leaves this source alone.
void SoundManager::PlayPronuncitaion(std::shared_ptr<engine::AudioClip> clip, bool) {
  engine::AudioSource* source = pronunciationAS.Get();
  if (!source || !clip) return;
  source->SetClip(std::move(clip));
  source->SetLoop(false);
  source->SetVolume(1);
  source->Play();
}

void SoundManager::UpdateVolume() {
  float volume = SystemVolume();
  if (bgmAS) bgmAS->SetVolume(volume);
  for (auto& s : audioSourceList)
    if (s) s->SetVolume(volume);
}

void SoundManager::PauseBgm() {
  if (bgmAS) bgmAS->Pause();
}

void SoundManager::ResumeBgm() {
  if (bgmAS) bgmAS->Play();
}

void SoundManager::StopBgm() {
  if (bgmAS) bgmAS->Stop();
}

void SoundManager::Reflect(engine::FieldVisitor& f) {
  f("bgmAS", bgmAS);
  f("pronunciationAS", pronunciationAS);
  f("audioSourceList", audioSourceList);
}

}  // namespace Quillmere
