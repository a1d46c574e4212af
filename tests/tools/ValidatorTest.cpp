/*
 * Tests the data tool from build to validation: word lists, the word database, build settings, and
 * how failures inside a step are reported. Most cases build the small content folder into the
 * output folder, damage one file in either place and expect RunBuild or RunValidate to return
 * false with a given message. The word rules are tested more directly, by handing changed rows to
 * CheckWordTable without a build. The last tests cover exceptions thrown in steps or clip workers,
 * and a log capture that the caller already has running.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "tests/tools/ToolTestSupport.h"
#include "tools/WordChecks.h"

namespace tools_test {
namespace {

using namespace Quillmere::tools;
using Quillmere::VyrWord;
namespace fs = std::filesystem;

using ValidatorTest = ToolTest;

// Rules the three-word fixture meets: at least 3 rows, one word of 3 letters.
constexpr WordRules kFixtureRules{3, 1, 3, 3};

// Lists warnings as well as errors, one per line, for the output of a failed assertion.
std::string Dump(const Report& report) {
  std::string text;
  for (const auto& e : report.Entries()) text += e.text + "\n";
  return text;
}

// Validates one and the same output twice, first by the fixture's rules and then by the default
// ones, so the difference in outcome comes from the rules alone.
TEST_F(ValidatorTest, BuiltFixtureMeetsItsRulesButNotTheShippedMinimums) {
  Report build;
  ASSERT_TRUE(RunBuild(Options(out_), build));
  const std::string header = "spell\tphoneticSymbol\texplaination\tsentenceEN\tsentenceCH\n";
  Write(content_ + "/words/MEDIUM.tsv", header + "cow\t/kaʊ/\tn. 奶牛\tCows eat grass.\t奶牛吃草。\n"
                                                 "bee\t/biː/\tn. 蜜蜂\tBees make honey.\t蜜蜂酿蜜。\n"
                                                 "ant\t/ænt/\tn. 蚂蚁\tAn ant is small.\t蚂蚁很小。\n");
  Write(content_ + "/words/MASTER.tsv", header + "owl\t/aʊl/\tn. 猫头鹰\tAn owl hoots.\t一只猫头鹰在叫。\n"
                                                 "elk\t/elk/\tn. 麋鹿\tThe elk ran away.\t麋鹿跑开了。\n"
                                                 "yak\t/jæk/\tn. 牦牛\tA yak is big.\t牦牛很大。\n");
  // Builds again into the same folder, now with three lists where the first run had one.
  ASSERT_TRUE(RunBuild(Options(out_), build)) << Dump(build);

  Report fixture;
  EXPECT_TRUE(RunValidate(out_, fixture, kFixtureRules)) << Dump(fixture);
  // A character of the word lists that neither shipped font has would be a warning only.
  for (const auto& e : fixture.Entries())
    EXPECT_NE(e.text.find("wqy-microhei.ttc: /: word lists: "), std::string::npos) << e.text;

  // Without a rules argument RunValidate applies the shipped minimums. The fixture falls short on
  // both counts asked for below: SIMPLE has 3 rows, and MASTER holds only words of 3 letters, so
  // none of 8.
  Report shipped;
  EXPECT_FALSE(RunValidate(out_, shipped));
  EXPECT_TRUE(shipped.Contains("Data/MyGameDB.db: SIMPLE: 3 rows; at least " + std::to_string(kShippedMinimumRows) + " needed"));
  EXPECT_TRUE(shipped.Contains("Data/MyGameDB.db: MASTER: 0 words of 8 letters; at least 20 needed"));
}

TEST_F(ValidatorTest, AWordInTwoListsFailsTheBuildAndTheValidation) {
  Write(content_ + "/words/MEDIUM.tsv", "spell\tphoneticSymbol\texplaination\tsentenceEN\tsentenceCH\n"
                                        "cow\t/kaʊ/\tn. 奶牛\tCows eat grass.\t奶牛吃草。\n"
                                        "dog\t/dɒɡ/\tn. 狗\tThe dog ran home.\t狗跑回了家。\n");
  Report build;
  EXPECT_FALSE(RunBuild(Options(out_), build));
  EXPECT_TRUE(build.Contains(content_ + "/words: MEDIUM line 3: spell \"dog\" is also in SIMPLE line 3")) << Dump(build);

  Report report;
  // The two zeros switch off the minimums for rows and for words of a length, which this short
  // list would miss. That leaves the shared word as the only error, as the count below requires.
  EXPECT_FALSE(RunValidate(out_, report, WordRules{0, 0, 3, 3}));
  EXPECT_TRUE(report.Contains("Data/MyGameDB.db: MEDIUM/2: spell \"dog\" is also in SIMPLE/2")) << Dump(report);
  EXPECT_EQ(report.ErrorCount(), 1) << Dump(report);
}

// Separates three states of the database: readable but without word lists, which is a warning and
// still passes, then removed, then present with content that is no database. The last two are
// errors with different messages.
TEST_F(ValidatorTest, NoWordListsIsOnlyAWarningButAnUnreadableDatabaseIsAnError) {
  fs::remove_all(content_ + "/words");
  Report build;
  ASSERT_TRUE(RunBuild(Options(out_), build));
  Report report;
  EXPECT_TRUE(RunValidate(out_, report));
  EXPECT_TRUE(report.Contains("Data/MyGameDB.db: /: no word lists"));
  EXPECT_EQ(report.WarningCount(), 1);

  fs::remove(out_ + "/Data/MyGameDB.db");
  Report missing;
  EXPECT_FALSE(RunValidate(out_, missing));
  EXPECT_TRUE(missing.Contains("Data/MyGameDB.db: /: missing"));

  Write(out_ + "/Data/MyGameDB.db", "not a database at all");
  Report garbage;
  EXPECT_FALSE(RunValidate(out_, garbage));
  EXPECT_TRUE(garbage.Contains("Data/MyGameDB.db: /: not a readable database"));
}

TEST_F(ValidatorTest, EachBrokenWordRuleIsAnError) {
  // A folder of its own, apart from the content and output folders, since no build takes part
  // here.
  const std::string data = root_ + "/data";
  Write(data + "/Pronunciations/T/cat.mp3", FakeMp3());
  Write(data + "/Pronunciations/T/dog.mp3", FakeMp3());
  // Exists under an .mp3 name but holds only letters, so it gets past the test for a missing clip
  // and fails the one for audio.
  Write(data + "/Pronunciations/T/text.mp3", std::string(200, 'x'));
  // Makes a row that agrees with itself: the clip path and the length both follow from the
  // spelling, and the counters start at 0. A word other than "cat" or "dog" therefore points at a
  // clip that was not made.
  auto word = [](int id, std::string spell, std::string phonetic, std::string explain, std::string en, std::string ch) {
    std::string url = "Pronunciations/T/" + spell + ".mp3";
    int length = static_cast<int>(spell.size());
    return WordDatabase::WordRow{VyrWord(id, spell, phonetic, explain, en, ch, url, length, 0, 0, false, url), 0};
  };
  // The headword may stand quoted in the translation; markers such as "vt." are no phonetic.
  const std::vector<WordDatabase::WordRow> good = {
      word(1, "cat", "/kæt/", "n. 猫", "\"Cat\" is a short word.", "“cat”是一个短单词。"),
      word(2, "dog", "/dɒɡ/", "n. 狗 vt. 尾随", "Two dogs barked at the cats.", "两条狗冲着猫叫。")};

  struct Case {
    const char* name;
    std::function<void(std::vector<WordDatabase::WordRow>&)> breakIt;
    std::string message;
  };
  // The number after "T/" is the row's position counted from 1, not its wordId: with the second
  // row's id set to 1, the message still says T/2. The path "../data/Pronunciations/T/cat.mp3"
  // leads to a real clip and is refused only because it leaves the folder on the way. "The
  // catalogue is scattered." contains the letters "cat" twice but never as a word. In "/dɔg:/" the
  // plain g and colon are at fault; the "ɡ" in the good row is a different character.
  std::vector<Case> cases = {
      {"duplicate spell", [](auto& r) { r[1].word.spell = "cat"; }, "T/2: duplicate spell \"cat\" (also row 1)"},
      {"duplicate explanation", [](auto& r) { r[1].word.explaination = "n. 猫"; },
       "T/2: duplicate explaination \"n. 猫\" (also row 1)"},
      {"missing clip", [](auto& r) { r[1].word.pronounciationURL = "Pronunciations/T/cow.mp3"; },
       "T/2: pronounciationURL: clip Pronunciations/T/cow.mp3 is missing"},
      {"clip that is not audio", [](auto& r) { r[0].word.backupProuounciationURL = "Pronunciations/T/text.mp3"; },
       "T/1: backupProuounciationURL: clip Pronunciations/T/text.mp3 is not an MP3 file"},
      {"clip outside the folder", [](auto& r) { r[0].word.pronounciationURL = "../data/Pronunciations/T/cat.mp3"; },
       "T/1: pronounciationURL \"../data/Pronunciations/T/cat.mp3\" is not a path inside the data folder"},
      {"duplicate id", [](auto& r) { r[1].word.wordId = 1; }, "T/2: duplicate wordId 1 (also row 1)"},
      {"capital letter", [](auto& r) { r[0].word.spell = "Cat"; }, "T/1: spell \"Cat\" must be lower-case letters a-z"},
      {"wrong length", [](auto& r) { r[0].word.wordLength = 4; }, "T/1: wordLength 4 differs from the spelling's 3 letters"},
      {"learned counter", [](auto& r) { r[1].word.learnedTimes = 1; }, "T/2: learnedTimes, ungraspTimes and isFamiliar must start at 0"},
      {"familiar flag other than 1", [](auto& r) { r[1].familiarValue = 2; }, "T/2: learnedTimes, ungraspTimes and isFamiliar"},
      {"too few rows", [](auto& r) { r.pop_back(); }, "db: T: 1 rows; at least 2 needed"},
      {"too few of a length", [&](auto& r) { r[1] = word(2, "fish", "/fɪʃ/", "n. 鱼", "Fish swim.", "鱼会游泳。"); },
       "db: T: 1 words of 3 letters; at least 2 needed"},
      {"sentence shared by two words", [](auto& r) { r[1].word.sentenceEN = r[0].word.sentenceEN = "The cat saw a dog."; },
       "T/2: sentenceEN \"The cat saw a dog.\" is also the example of T/1"},
      {"sentence without the word", [](auto& r) { r[0].word.sentenceEN = "The catalogue is scattered."; },
       "T/1: sentenceEN \"The catalogue is scattered.\" uses neither \"cat\" nor a form of it"},
      {"phonetic in the explanation", [](auto& r) { r[0].word.explaination = "n. 猫（/kæt/）"; },
       "T/1: explaination \"n. 猫（/kæt/）\" holds a phonetic notation"},
      {"phonetic without slashes in the explanation", [](auto& r) { r[0].word.explaination = "n. 猫 v. 鞭打（ˈkæt）"; },
       "holds a phonetic notation"},
      {"English in the explanation", [](auto& r) { r[0].word.explaination = "n. 猫（复数 cats）"; },
       "T/1: explaination \"n. 猫（复数 cats）\" holds Latin letters besides its part-of-speech markers"},
      {"English word left in the translation", [](auto& r) { r[1].word.sentenceCH = "两条dog冲着猫叫。"; },
       "T/2: sentenceCH \"两条dog冲着猫叫。\" leaves the English word \"dog\" untranslated"},
      {"another word quoted in the translation", [](auto& r) { r[0].word.sentenceCH = "“dog”是一个短单词。"; },
       "leaves the English word \"dog\" untranslated"},
      {"phonetic without slashes", [](auto& r) { r[0].word.phoneticSymbol = "kæt"; },
       "T/1: phoneticSymbol \"kæt\" must be one transcription between two slashes"},
      {"two transcriptions", [](auto& r) { r[0].word.phoneticSymbol = "/kæt/ /kat/"; }, "must be one transcription"},
      {"letters outside the phonetic alphabet", [](auto& r) { r[1].word.phoneticSymbol = "/dɔg:/"; },
       "T/2: phoneticSymbol \"/dɔg:/\" holds \"g:\", outside the phonetic alphabet"},
  };
  // At least 2 rows and at least 2 words of 3 letters, which the two good rows just meet. Removing
  // one row, or turning "dog" into "fish", thus falls short at once.
  const WordRules rules{2, 2, 3, 3};
  // The good rows must give no entries, not even a warning, so that whatever a case reports comes
  // from its own change.
  Report clean;
  CheckWordTable("T", good, rules, data, "db", clean);
  EXPECT_EQ(clean.Entries().size(), 0u) << Dump(clean);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, as breakIt changes the rows in place.
    std::vector<WordDatabase::WordRow> rows = good;
    c.breakIt(rows);
    Report report;
    CheckWordTable("T", rows, rules, data, "db", report);
    EXPECT_TRUE(report.Contains(c.message)) << Dump(report);
    // The message could also be a warning; this asks for at least one error. More are allowed,
    // since "fish" also lacks a clip.
    EXPECT_GE(report.ErrorCount(), 1);
  }
}

// Writes bad settings over those of a finished build, so that the validator meets them in an
// otherwise good folder. The last part puts the first case into the content folder to show that
// the build refuses it too.
TEST_F(ValidatorTest, BuildSettingsAreCheckedWithPointers) {
  struct Case {
    std::string json;
    std::string message;
  };
  // One case for each stage at which the settings can fail: a value out of range, a value of the
  // wrong type, and text that does not parse. The length is given in the message, so "short" is
  // reported as 5 bytes.
  std::vector<Case> cases = {
      {R"({"cipherKey": "short", "dataVersion": 1})", "BuildSettings.json: /cipherKey: must be 32 bytes, is 5"},
      {R"({"cipherKey": "0123456789abcdef0123456789abcdef", "dataVersion": 0})", "BuildSettings.json: /dataVersion: must be greater than 0"},
      {R"({"cipherKey": 7, "dataVersion": 1})", "BuildSettings.json: /cipherKey: is not a text"},
      {R"({"cipherKey": )", "BuildSettings.json: /: missing, empty or not a JSON object"},
  };
  // Without word lists there are no word clips to make, and their absence is only a warning. The
  // failures below are therefore due to the settings.
  fs::remove_all(content_ + "/words");
  Report build;
  ASSERT_TRUE(RunBuild(Options(out_), build));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Write(out_ + "/BuildSettings.json", c.json);
    Report report;
    EXPECT_FALSE(RunValidate(out_, report));
    EXPECT_TRUE(report.Contains(c.message)) << Dump(report);
  }

  // Reuses the key of 5 bytes, this time in the source folder, so the message starts with the
  // content path.
  Write(content_ + "/BuildSettings.json", cases[0].json);
  Report bad;
  EXPECT_FALSE(RunBuild(Options(out_), bad));
  EXPECT_TRUE(bad.Contains(content_ + "/BuildSettings.json: /cipherKey: must be 32 bytes"));
}

TEST_F(ValidatorTest, WhatEscapesAStepIsReportedWithItsName) {
  struct Case {
    std::function<void()> step;
    std::string message;
  };
  // The second case throws an int, which has no what() text and is not caught as a std::exception.
  // It gets the general message, while the step's name stands in front in both.
  const std::vector<Case> cases = {
      {[] { throw std::runtime_error("disk gone"); }, "lock: /: the step stopped: disk gone"},
      {[] { throw 7; }, "lock: /: the step stopped on an unknown failure"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Report report;
    EXPECT_FALSE(RunStep("lock", report, c.step));
    EXPECT_EQ(report.ErrorCount(), 1);
    EXPECT_TRUE(report.Contains(c.message)) << Dump(report);
  }

  // A clip maker throwing on its worker thread fails that word's clip, not the tool.
  BuildOptions options = Options(out_);
  // Replaces the fake maker with one that always throws. An exception leaving a std::thread would
  // end the whole program, so it has to be caught on the worker and turned into a report entry.
  options.clipMaker = [](const Utterance& utterance, const std::string&) -> std::string {
    throw std::runtime_error("no voice for " + utterance.text);
  };
  Report build;
  EXPECT_FALSE(RunBuild(options, build));
  // The message stops before the word, so the test does not depend on which word is reported.
  EXPECT_TRUE(build.Contains("was not made: the clip maker stopped: no voice for ")) << Dump(build);
}

// A caller's log capture (a test's) survives a build and a validation: what it held stays,
// it keeps recording, and the loaders' complaints still reach the report.
TEST_F(ValidatorTest, ACaptureAlreadyRunningKeepsItsEntriesAndKeepsRecording) {
  fs::remove_all(content_ + "/words");
  // The capture starts before the build, so that both RunBuild and RunValidate run inside it.
  engine::Log::StartCapture();
  engine::Log::Warning("logged before");
  Report build;
  EXPECT_TRUE(RunBuild(Options(out_), build));
  // Gives the validator something to complain about, after the build, which would otherwise write
  // its own settings over it.
  Write(out_ + "/BuildSettings.json", R"({"cipherKey": 7, "dataVersion": 1})");
  Report report;
  EXPECT_FALSE(RunValidate(out_, report));
  engine::Log::Warning("logged after");
  EXPECT_TRUE(report.Contains("BuildSettings.json: /cipherKey: is not a text")) << Dump(report);
  // The captured entries must be looked at before the capture is cleared below. "logged before"
  // shows that nothing was wiped, "logged after" that recording was not switched off.
  EXPECT_TRUE(engine::Log::CapturedContains("logged before"));
  EXPECT_TRUE(engine::Log::CapturedContains("logged after"));
  // The log is shared by the whole process, so the capture is ended and emptied here to keep it
  // out of later tests.
  engine::Log::StopCapture();
  engine::Log::ClearCaptured();
}

}  // namespace
}  // namespace tools_test
