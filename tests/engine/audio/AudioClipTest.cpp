/*
 * Checks that WAV, Ogg Vorbis and MP3 sounds decode with the right shape and length, and that
 * damaged input is refused. The test sound starts as samples from Tone(), which Wav() wraps in a
 * header by hand and Encode() passes to the sound library. The results go into a folder of the
 * test's own, and clips are made from those files or from bytes in memory. Expected lengths are
 * thus known from the frame counts and rates passed in.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tests/harness/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Returns interleaved samples. The integer division i / channels is the frame number, so all
// channels of a frame get the same value and the pitch does not depend on the channel count: in
// stereo, samples 6 and 7 both belong to frame 3.
std::vector<int16_t> Tone(int frames, int channels) {
  std::vector<int16_t> pcm(static_cast<size_t>(frames) * channels);
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>(6000 * std::sin(0.05 * (i / channels)));
  return pcm;
}

// Low byte first, as WAV needs, whatever the machine's own byte order: 36 becomes 36, 0, 0, 0.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// A 16-bit PCM WAV written field by field.
std::vector<uint8_t> Wav(int frames, int channels, int rate) {
  std::vector<int16_t> pcm = Tone(frames, channels);
  uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::vector<uint8_t> w;
  for (char c : std::string("RIFF")) w.push_back(c);
  // Counts what follows this field. For 4410 stereo frames that is 36 + 17640 = 17676.
  Put32(w, 36 + dataBytes);
  for (char c : std::string("WAVEfmt ")) w.push_back(c);
  Put32(w, 16);
  Put16(w, 1);
  // Lands at bytes 22 and 23. The bad-data test patches byte 22, so a change to the layout above
  // has to be matched there.
  Put16(w, static_cast<uint16_t>(channels));
  Put32(w, static_cast<uint32_t>(rate));
  // Bytes per second, followed by bytes per frame: 22050 Hz in stereo gives 88200 and 4.
  Put32(w, static_cast<uint32_t>(rate * channels * 2));
  Put16(w, static_cast<uint16_t>(channels * 2));
  Put16(w, 16);
  for (char c : std::string("data")) w.push_back(c);
  Put32(w, dataBytes);
  for (int16_t s : pcm) Put16(w, static_cast<uint16_t>(s));
  return w;
}

// Encodes a tone with the sound library's own encoders (Vorbis, MPEG layer III).
void Encode(const fs::path& path, int format, int frames, int channels, int rate) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  // A failed ASSERT leaves only this function, which must return void for it. The calling test
  // runs on.
  ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
  std::vector<int16_t> pcm = Tone(frames, channels);
  // Takes a count of frames, not samples, so the buffer must hold frames * channels values.
  sf_writef_short(f, pcm.data(), frames);
  // Closing writes out what the encoder still holds, so the file is complete only after this.
  sf_close(f);
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::vector<uint8_t>& bytes) {
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // test reads it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class AudioClipTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Process id and test name keep tests that run side by side out of each other's folders.
    dir = fs::temp_directory_path() / ("clip-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  fs::path dir;
};

// A clip from a file is named after the file without its extension, one from bytes by the name
// passed in. samples() counts frames: the stereo click has 4410 of them but 8820 values in data().
// The MP3 must come back as exactly 12000 frames, so encoder padding may not show in its length.
TEST_F(AudioClipTest, DecodesEachFormatWithItsLength) {
  WriteAll(dir / "click.wav", Wav(4410, 2, 22050));
  Encode(dir / "door.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 8000, 1, 16000);
  Encode(dir / "word.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 12000, 1, 24000);
  struct Case {
    std::shared_ptr<AudioClip> clip;
    std::string name;
    int channels, rate;
    int64_t frames;
  };
  std::vector<Case> cases = {
      {AudioClip::FromFile((dir / "click.wav").string()), "click", 2, 22050, 4410},
      {AudioClip::FromFile((dir / "door.ogg").string()), "door", 1, 16000, 8000},
      {AudioClip::FromFile((dir / "word.mp3").string()), "word", 1, 24000, 12000},
      {AudioClip::FromMp3Bytes(ReadAll(dir / "word.mp3"), "apple"), "apple", 1, 24000, 12000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.clip, nullptr);
    EXPECT_EQ(c.clip->name(), c.name);
    EXPECT_EQ(c.clip->channels(), c.channels);
    EXPECT_EQ(c.clip->frequency(), c.rate);
    EXPECT_EQ(c.clip->samples(), c.frames);
    EXPECT_DOUBLE_EQ(c.clip->length(), static_cast<double>(c.frames) / c.rate);
    EXPECT_EQ(c.clip->data().size(), static_cast<size_t>(c.frames * c.channels));
  }
}

TEST_F(AudioClipTest, PronunciationMadeBySpeechAndEncoderDecodes) {
  // The build makes word sounds this way; skip where the tools are absent.
  if (std::system("command -v espeak-ng >/dev/null && command -v lame >/dev/null") != 0) GTEST_SKIP();
  std::string wav = (dir / "say.wav").string(), mp3 = (dir / "say.mp3").string();
  ASSERT_EQ(std::system(("espeak-ng -w " + wav + " apple && lame --quiet -b 32 " + wav + " " + mp3).c_str()), 0);
  auto source = AudioClip::FromFile(wav);
  auto clip = AudioClip::FromMp3Bytes(ReadAll(mp3), "apple");
  ASSERT_NE(source, nullptr);
  ASSERT_NE(clip, nullptr);
  // The encoder pads to whole frames of 1152 samples, plus its start delay.
  EXPECT_GE(clip->length(), source->length() - 0.01);
  // Three frames of slack: at 24000 Hz, for example, 3 * 1152 / 24000 is 0.144 s.
  EXPECT_LE(clip->length(), source->length() + 3 * 1152.0 / clip->frequency());
}

// All clips are made while the table is filled, and the log is not cleared between them, so each
// case needs a name of its own for its message to prove anything.
TEST_F(AudioClipTest, BadDataGivesNullAndLogs) {
  std::vector<uint8_t> wav = Wav(100, 1, 8000);
  // 20 bytes end right after the size of the format chunk, before any of its fields.
  std::vector<uint8_t> truncated(wav.begin(), wav.begin() + 20);
  std::vector<uint8_t> zeroChannels = wav;
  // Low byte of the channel count. The high byte is already 0 for a mono file.
  zeroChannels[22] = 0;
  std::vector<uint8_t> garbage(600, 0x5a);
  WriteAll(dir / "broken.wav", truncated);
  struct Case {
    const char* what;
    std::shared_ptr<AudioClip> clip;
    const char* logged;
  };
  // A valid WAV is still refused where MP3 is asked for. Three samples in two channels leave half
  // a frame, so that PCM is refused too.
  std::vector<Case> cases = {
      {"missing file", AudioClip::FromFile((dir / "none.wav").string()), "none.wav"},
      {"truncated file", AudioClip::FromFile((dir / "broken.wav").string()), "broken.wav"},
      {"empty bytes", AudioClip::FromMp3Bytes({}, "w1"), "w1"},
      {"not audio", AudioClip::FromMp3Bytes(garbage, "w2"), "w2"},
      {"no channels", AudioClip::FromBytes(zeroChannels, "w3", "w3.wav"), "w3.wav"},
      {"WAV given as MP3", AudioClip::FromMp3Bytes(wav, "w5"), "w5"},
      {"ragged PCM", AudioClip::FromPcm(std::vector<int16_t>(3), 2, 8000, "w4"), "w4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.clip, nullptr);
    EXPECT_TRUE(Log::CapturedContains(c.logged));
  }
}

}  // namespace
