/*
 * Checks how SoundManager picks audio sources, volumes and clips for music, effects and
 * pronunciation. SetUp writes short WAV files into the resource folder and builds a GameManager
 * object with the sources as children. The volume setting is read through GameManager, so that
 * component must exist before sounds are played. Step() advances playback, which lets the tests
 * tell a continued clip from a restarted one.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Log.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "tests/game_harness/GameHarness.h"

using namespace Quillmere;

namespace {

// A mono 16-bit WAV of the given length in milliseconds at 8 kHz.
std::string Wav(int milliseconds) {
  // Each sample takes 2 bytes: 500 ms gives 4000 samples and 8000 bytes.
  const uint32_t rate = 8000, samples = rate * static_cast<uint32_t>(milliseconds) / 1000, bytes = samples * 2;
  std::string w = "RIFF";
  auto u32 = [&](uint32_t v) { w.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { w.append(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  u32(36 + bytes);
  w += "WAVEfmt ";
  // In order: chunk size, PCM, one channel, sample rate, bytes per second, bytes per frame and
  // bits per sample.
  u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  w += "data";
  u32(bytes);
  // A sawtooth that repeats every 40 samples and peaks at 39 * 400 = 15600, within the signed
  // 16-bit range.
  for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i % 40) * 400));
  return w;
}

class SoundManagerTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::string res = root_ + "/readonly/Resources/Audio/";
    WriteFile(res + "UI/sfx_UI_click.wav", Wav(500));
    WriteFile(res + "BGM/Castle.wav", Wav(2000));
    engine::GameObject* root = Make("GameManager");
    root->AddComponent<GameManager>();
    sound = root->AddComponent<SoundManager>();
    auto source = [&](const char* name) { return Make(name, root)->AddComponent<engine::AudioSource>(); };
    sound->bgmAS = source("Bgm");
    sound->pronunciationAS = source("Pronunciation");
    // Two sources are enough to show both the idle choice and the fallback when all are busy.
    for (int i = 0; i < 2; ++i) sound->audioSourceList.push_back(source("Effect"));
    GameManager::Instance()->gameDataCenter->gameSettings().systemVolume = 0.8f;
  }
  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, MusicStartsAtHalfVolumeAndIsNotRestarted) {
  sound->PlayBgmAudioClip(CommonData::homeBgmName);
  ASSERT_TRUE(sound->bgmAS->isPlaying());
  // Half of the 0.8 set in SetUp.
  EXPECT_FLOAT_EQ(sound->bgmAS->volume(), 0.4f);
  Step(0.5);
  sound->PlayBgmAudioClip("Castle");
  EXPECT_GT(sound->bgmAS->time(), 0.4f);  // still the same playback
  sound->UpdateVolume();
  // UpdateVolume applies the full setting, without the halving used at the start.
  EXPECT_FLOAT_EQ(sound->bgmAS->volume(), 0.8f);
}

TEST_F(SoundManagerTest, EffectsUseIdleSourcesThenTheFirst) {
  // The path works with or without the leading "Audio/", and the second call takes the second
  // source because the first is busy.
  sound->PlayAudioClip("UI/sfx_UI_click");
  sound->PlayAudioClip("Audio/UI/sfx_UI_click");
  EXPECT_TRUE(sound->audioSourceList[1]->isPlaying());
  EXPECT_FLOAT_EQ(sound->audioSourceList[0]->volume(), 0.8f);
  EXPECT_EQ(sound->GetIdleAudioSourceIndex(), 0);
  // After 0.2 s the 0.5 s clips are still running, so the next effect has to take over the first
  // source.
  Step(0.2);
  sound->PlayAudioClip("UI/sfx_UI_click");
  EXPECT_LT(sound->audioSourceList[0]->time(), 0.1f);  // cut off and restarted
  EXPECT_EQ(engine().audio().PlayedClips().size(), 3u);

  for (const char* bad : {"../secret", "/etc/passwd", "UI\\sfx_UI_click", "UI/none"}) {
    // Clearing the capture ties each message to its own path.
    engine::Log::ClearCaptured();
    sound->PlayAudioClip(bad);
    EXPECT_TRUE(engine::Log::CapturedContains(std::string("未找到名为") + bad + "的音乐")) << bad;
  }
  EXPECT_EQ(engine().audio().PlayedClips().size(), 3u);
}

TEST_F(SoundManagerTest, PronunciationIgnoresTheVolumeSetting) {
  // A setting of 0 makes it plain that the full volume below does not come from it.
  GameManager::Instance()->gameDataCenter->gameSettings().systemVolume = 0;
  auto clip = sound->GetAudioClip("Audio/UI/sfx_UI_click");
  ASSERT_NE(clip, nullptr);
  sound->PlayPronuncitaion(clip, true);
  EXPECT_TRUE(sound->pronunciationAS->isPlaying());
  EXPECT_FLOAT_EQ(sound->pronunciationAS->volume(), 1.f);
  EXPECT_FALSE(sound->pronunciationAS->loop());
}

}  // namespace
