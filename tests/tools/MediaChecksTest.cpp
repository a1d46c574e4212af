/*
 * Tests the checks on sound clips and fonts with shipped files and damaged or invented ones.
 * ClipFault gives no value for a good clip and a description otherwise; FontFaults gives a list,
 * empty when the fonts open and together cover the text. The damaged samples are cut from files of
 * the data folder, so those must be readable first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/tools/ToolTestSupport.h"
#include "tools/FileUtil.h"
#include "tools/MediaChecks.h"

namespace tools_test {
namespace {

using namespace Quillmere::tools;
namespace fs = std::filesystem;

using MediaChecksTest = ToolTest;

// Puts the lowest byte first, as RIFF headers require, whatever the byte order of the machine:
// 22050 is 0x5622 and becomes 22 56 00 00.
std::string LittleEndian(uint32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  return out;
}

// A mono 16-bit WAV of `samples` silent samples whose header claims `claimed` data bytes.
std::string Wav(uint32_t samples, uint32_t claimed) {
  // The lengths are passed explicitly because these strings contain zero bytes, which would
  // otherwise end them early. The rates agree with the format: 22050 samples of 2 bytes make 44100
  // bytes a second.
  std::string fmt = LittleEndian(16) + std::string("\x01\x00\x01\x00", 4) + LittleEndian(22050) + LittleEndian(44100) +
                    std::string("\x02\x00\x10\x00", 4);
  // The sum is unsigned and may wrap: a claim of 4294967280 plus 36 leaves 20 in the RIFF size.
  // The sound data written depends on `samples` alone, so header and content can disagree.
  return "RIFF" + LittleEndian(36 + claimed) + "WAVE" + "fmt " + fmt + "data" + LittleEndian(claimed) +
         std::string(samples * 2, '\0');
}

TEST_F(MediaChecksTest, AClipMustDecodeInFullWithAPlausibleLength) {
  const std::string shipped = std::string(QUILLMERE_DATA_DIR) + "/Pronunciations/SPELL/sword.mp3";
  std::optional<std::string> mp3 = ReadFileBytes(shipped);
  ASSERT_TRUE(mp3);
  struct Case {
    const char* name;
    std::string bytes;
    const char* fault;  // a part of the fault, or null for a sound clip
  };
  const std::vector<Case> cases = {
      {"a shipped clip", *mp3, nullptr},
      {"a WAV of a second", Wav(22050, 44100), nullptr},
      {"an MP3 cut in half", mp3->substr(0, mp3->size() / 2 + 7), "cut short"},
      {"a WAV claiming 4 GB of data", Wav(22050, 0xFFFFFFF0u), "its data chunk claims 4294967280 bytes"},
      {"no sound at all", "not a clip", "does not decode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(root_ + "/clip", c.bytes);
    std::optional<std::string> fault = ClipFault(root_ + "/clip");
    if (!c.fault) {
      EXPECT_FALSE(fault) << *fault;
    } else {
      ASSERT_TRUE(fault);
      EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
    }
  }
}

TEST_F(MediaChecksTest, TheFontsMustOpenAndLayOutEveryCharacterOfTheTexts) {
  const std::string font = std::string(QUILLMERE_DATA_DIR) + "/Fonts/wqy-microhei.ttc";
  const std::string fallback = std::string(QUILLMERE_DATA_DIR) + "/Fonts/DejaVuSans.ttf";
  EXPECT_TRUE(FontFaults({font}, U"冒险者 Castle 你好").empty());
  // One missing character gives one fault, even with two fonts to search.
  EXPECT_EQ(FontFaults({font, fallback}, U"\u3E74").size(), 1u) << "a character without a glyph in either";
  // The phonetic symbols the CJK font lacks come from the second font.
  EXPECT_EQ(FontFaults({font}, U"/əˈbʌv/").size(), 1u);
  EXPECT_TRUE(FontFaults({font, fallback}, U"/əˈbʌv/ 你好").empty());
  std::optional<std::string> bytes = ReadFileBytes(font);
  ASSERT_TRUE(bytes);
  // Keeps the first third of the font file. The intact second font must not hide the damage.
  Write(root_ + "/cut.ttc", bytes->substr(0, bytes->size() / 3));
  EXPECT_FALSE(FontFaults({root_ + "/cut.ttc", fallback}, U"冒险者 你好").empty()) << "a truncated font";
}

}  // namespace
}  // namespace tools_test
