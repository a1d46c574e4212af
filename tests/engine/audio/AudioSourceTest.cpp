/*
 * Drives audio sources through simulated frames and checks when they sound, where in the clip they
 * are and what the audio system records. Clip() makes silent clips, Source() puts one on a new
 * object, and Step() takes a step length and a number of steps, so positions can be worked out by
 * hand. PlayingCount() tells how many sources sound now, while PlayedClips() is a history to which
 * an accepted Play() adds an entry.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

class AudioSourceTest : public testing_support::EngineTest {
 protected:
  // A silent mono clip of the given length at 1 kHz.
  static std::shared_ptr<AudioClip> Clip(const char* name, int milliseconds) {
    // At 1000 samples a second one sample lasts a millisecond, so 500 samples give 0.5 s.
    return AudioClip::FromPcm(std::vector<int16_t>(static_cast<size_t>(milliseconds)), 1, 1000, name);
  }
  AudioSource* Source(std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto* s = Make("Speaker")->AddComponent<AudioSource>();
    // Off, so that only a test's own Play() starts the sound and adds to the history.
    s->SetPlayOnAwake(false);
    s->SetClip(std::move(clip));
    s->SetLoop(loop);
    return s;
  }
};

TEST_F(AudioSourceTest, PlayingEndsAfterClipLengthInRealTimeWhateverTheTimeScale) {
  for (float scale : {1.f, 0.f, 3.f}) {
    SCOPED_TRACE(scale);
    // Playback has to ignore the scale. Even at 0, four steps of 0.1 s reach 0.4, and the fifth
    // ends the 0.5 s clip and puts its time back to 0.
    Time::SetTimeScale(scale);
    AudioSource* s = Source(Clip("ding", 500));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Step(0.1, 4);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.4f, 1e-5);
    Step(0.1, 1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f);
    EXPECT_EQ(engine().audio().PlayingCount(), 0u);
  }
}

TEST_F(AudioSourceTest, PauseHoldsTimeAndResumeFinishesTheRest) {
  AudioSource* s = Source(Clip("bgm", 1000));
  s->Play();
  Step(0.25, 2);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  // 2.5 s pass, longer than the clip, yet the position stays at 0.5. After the resume two steps
  // lead to 0.75 and then 1.0, where the clip ends.
  Step(0.25, 10);
  EXPECT_NEAR(s->time(), 0.5f, 1e-5);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  Step(0.25, 1);
  EXPECT_TRUE(s->isPlaying());
  Step(0.25, 1);
  EXPECT_FALSE(s->isPlaying());
  // One start only: pausing and resuming is not a new play.
  EXPECT_EQ(engine().audio().PlayedClips().size(), 1u);
}

TEST_F(AudioSourceTest, StopAndReplayRestartFromTheBeginning) {
  AudioSource* s = Source(Clip("gold", 1000));
  s->Play();
  Step(0.5, 1);
  // Play() on a sounding source starts it over at once and counts as a second play in the history.
  s->Play();
  EXPECT_EQ(s->time(), 0.f);
  Step(0.5, 1);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.f);
  s->UnPause();  // nothing to resume
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(engine().audio().PlayedClips().size(), 2u);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWraps) {
  AudioSource* s = Source(Clip("Castle", 300), true);
  s->Play();
  // 0.7 s into a 0.3 s loop is two full rounds and 0.1 s.
  Step(0.1, 7);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.1f, 1e-5);
}

TEST_F(AudioSourceTest, HistoryRecordsClipVolumeLoopAndStartTime) {
  AudioSource* music = Source(Clip("Explore", 2000), true);
  AudioSource* effect = Source(Clip("sfx_key", 100));
  music->SetVolume(0.25f);
  music->Play();
  Step(0.5, 1);
  // Volume is limited to 1, so the history shows 1 for this 1.5.
  effect->SetVolume(1.5f);
  effect->Play();
  const auto& played = engine().audio().PlayedClips();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].clip, "Explore");
  EXPECT_EQ(played[0].volume, 0.25f);
  EXPECT_TRUE(played[0].loop);
  EXPECT_EQ(played[0].time, 0.0);
  EXPECT_EQ(played[1].clip, "sfx_key");
  EXPECT_EQ(played[1].volume, 1.f);
  EXPECT_FALSE(played[1].loop);
  EXPECT_DOUBLE_EQ(played[1].time, 0.5);
}

TEST_F(AudioSourceTest, ActivationPlaysOnAwakeAndDeactivationStops) {
  GameObject* go = Make("Door");
  go->SetActive(false);
  // Made without Source(), which would turn play-on-awake off. The activation below relies on its
  // default to start the clip.
  auto* s = go->AddComponent<AudioSource>();
  s->SetClip(Clip("sfx_door", 1000));
  s->Play();  // inactive: ignored
  EXPECT_FALSE(s->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  // A copy sounds on its own: destroying it leaves the original playing.
  GameObject* copy = Instantiate(go);
  auto* copied = copy->GetComponent<AudioSource>();
  EXPECT_TRUE(copied->isPlaying());
  EXPECT_EQ(copied->clip(), s->clip());
  EXPECT_EQ(engine().audio().PlayingCount(), 2u);
  Destroy(copy);
  Step();
  EXPECT_TRUE(s->isPlaying());
  // Deactivation stops the sound at once, with no step in between.
  go->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(engine().audio().PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, MisuseDoesNothing) {
  AudioSource* none = Source(nullptr);
  none->Play();
  none->Pause();
  EXPECT_FALSE(none->isPlaying());
  auto clip = Clip("gone", 1000);
  AudioSource* invalid = Source(clip);
  clip->Invalidate();
  invalid->Play();
  EXPECT_FALSE(invalid->isPlaying());
  auto unloaded = Clip("unloaded", 1000);
  AudioSource* orphan = Source(unloaded);
  orphan->Play();
  // The clip becomes invalid during playback, and the source must have stopped after the next
  // step.
  unloaded->Invalidate();
  Step();
  EXPECT_FALSE(orphan->isPlaying());
  AudioSource* destroyed = Source(Clip("cut", 1000));
  destroyed->Play();
  Destroy(destroyed->gameObject());
  Step();
  EXPECT_EQ(engine().audio().PlayingCount(), 0u);
  // The two entries come from orphan and destroyed. Play() with no clip or an invalid one leaves
  // no history.
  EXPECT_EQ(engine().audio().PlayedClips().size(), 2u);
}

}  // namespace
