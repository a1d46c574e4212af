/*
 * Runs the word build on small tab-separated lists and checks what it leaves on disk: the SQLite
 * tables, the two clips of a word and the report. A test writes its lists to the fixture's content
 * folder, calls RunBuild, then reads the results back with Rows and ReadFileBytes. The fixture
 * counts the clips made in clipsMade_, so reuse can be told from fresh work. SpokenFormTest checks
 * the notation step alone, without a build.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "tests/tools/ToolTestSupport.h"
#include "tools/ClipBuilder.h"
#include "tools/FileUtil.h"
#include "tools/SpokenForm.h"
#include "tools/WordChecks.h"

namespace tools_test {
namespace {

using namespace Quillmere::tools;
namespace fs = std::filesystem;

// Every row of a table as text, read straight from the file.
std::vector<std::vector<std::string>> Rows(const std::string& dbPath, const std::string& sql) {
  // A file that can't be opened and a query that can't be prepared both give an empty result, so
  // finding no rows does not by itself prove that the table exists.
  std::vector<std::vector<std::string>> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      std::vector<std::string>& row = rows.emplace_back();
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        // SQLite owns this text and may drop it at the next step, so it is copied into the row at
        // once. A SQL NULL comes as a null pointer and becomes the word NULL.
        const unsigned char* text = sqlite3_column_text(stmt, c);
        row.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
      }
    }
  }
  // Finalizing a null statement does nothing, so a failed prepare can take this path too. The
  // statement goes first because sqlite3_close refuses a connection that still has one.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

using WordBuildTest = ToolTest;

TEST_F(WordBuildTest, BuildsTwelveColumnsInOrderWithTheAuthoredValues) {
  Report report;
  ASSERT_TRUE(RunBuild(Options(out_), report));
  const std::string db = out_ + "/Data/MyGameDB.db";

  std::vector<std::vector<std::string>> expectedColumns = {
      {"wordId", "INTEGER"},       {"spell", "TEXT"},          {"phoneticSymbol", "TEXT"},
      {"explaination", "TEXT"},    {"sentenceEN", "TEXT"},     {"sentenceCH", "TEXT"},
      {"pronounciationURL", "TEXT"}, {"wordLength", "INTEGER"}, {"learnedTimes", "INTEGER"},
      {"ungraspTimes", "INTEGER"}, {"isFamiliar", "INTEGER"},  {"backupProuounciationURL", "TEXT"}};
  for (const std::string table : {"SIMPLE", "MEDIUM", "MASTER"}) {
    SCOPED_TRACE(table);
    std::vector<std::vector<std::string>> columns;
    for (auto& row : Rows(db, "PRAGMA table_info(" + table + ")")) columns.push_back({row[1], row[2]});
    EXPECT_EQ(columns, expectedColumns);
  }

  const std::string url = "Pronunciations/SIMPLE/", backup = "Pronunciations/Backup/SIMPLE/";
  // Ids count from 1 and do not follow the alphabet: apple is third. The length is the number of
  // letters in the spell, 3 for cat and 5 for apple.
  std::vector<std::vector<std::string>> expectedRows = {
      {"1", "cat", "/kæt/", "n. 猫", "The cat's \"hat\" is red.", "猫的“帽子”是红色的。", url + "cat.mp3", "3", "0", "0", "0", backup + "cat.mp3"},
      {"2", "dog", "/dɒɡ/", "n. 狗", "A dog barks.", "狗在叫。", url + "dog.mp3", "3", "0", "0", "0", backup + "dog.mp3"},
      {"3", "apple", "/ˈæpl/", "n. 苹果", "I ate an apple.", "我吃了一个苹果。", url + "apple.mp3", "5", "0", "0", "0", backup + "apple.mp3"}};
  EXPECT_EQ(Rows(db, "SELECT * FROM SIMPLE ORDER BY rowid"), expectedRows);
  EXPECT_TRUE(Rows(db, "SELECT * FROM MEDIUM").empty());
  // Rows turns values into text, which hides how they are stored, so typeof asks SQLite itself.
  EXPECT_EQ(Rows(db, "SELECT typeof(wordId), typeof(wordLength), typeof(isFamiliar) FROM SIMPLE LIMIT 1"),
            (std::vector<std::vector<std::string>>{{"integer", "integer", "integer"}}));

  // A missing list is reported but does not fail the build, which returned true above and still
  // made the table.
  EXPECT_TRUE(report.Contains("words/MEDIUM.tsv: /: no word list"));
  EXPECT_EQ(ReadFileBytes(out_ + "/BuildSettings.json"), ReadFileBytes(content_ + "/BuildSettings.json"));
  EXPECT_TRUE(IsPlausibleMp3(ReadFileBytes(out_ + "/" + url + "apple.mp3").value_or("")));
  EXPECT_TRUE(IsPlausibleMp3(ReadFileBytes(out_ + "/" + backup + "apple.mp3").value_or("")));
}

// Clips are said from the notation: homophones share a clip only when their notations are
// equal, and the backup clip is another voice's.
TEST_F(WordBuildTest, ClipsFollowThePhoneticNotation) {
  // Four words in two voices need eight files, but sea and see share a notation, so three
  // notations times two voices make six clips.
  Write(content_ + "/words/SIMPLE.tsv", "spell\tphoneticSymbol\texplaination\tsentenceEN\tsentenceCH\n"
                                        "ant\t/ænt/\tn. 蚂蚁\tAn ant is small.\t蚂蚁很小。\n"
                                        "aunt\t/ɑːnt/\tn. 阿姨\tMy aunt sings.\t我阿姨唱歌。\n"
                                        "sea\t/siː/\tn. 海\tThe sea is blue.\t大海是蓝色的。\n"
                                        "see\t/siː/\tv. 看见\tI see you.\t我看见你了。\n");
  Report report;
  ASSERT_TRUE(RunBuild(Options(out_), report));
  auto clip = [&](const std::string& url) { return ReadFileBytes(out_ + "/" + url).value_or(""); };
  EXPECT_EQ(clipsMade_, 6);
  EXPECT_NE(clip(PronunciationUrl("SIMPLE", "ant")), clip(PronunciationUrl("SIMPLE", "aunt")));
  EXPECT_EQ(clip(PronunciationUrl("SIMPLE", "sea")), clip(PronunciationUrl("SIMPLE", "see")));
  EXPECT_NE(clip(PronunciationUrl("SIMPLE", "sea")), clip(BackupPronunciationUrl("SIMPLE", "sea")));
  // The test clips carry the voice and the phonemes after the MP3 bytes, which is what lets the
  // comparisons above tell them apart.
  EXPECT_EQ(clip(BackupPronunciationUrl("SIMPLE", "ant")), FakeMp3() + ClipBuilder::BackupVoice() + " [[ant]]");
}

// Some pairs count as one sound: əʊ in /ɡəʊ/ gives oU, while a lone ə gives @. Stress marks keep
// their place, and a final l or n after a consonant gains an @. Notation that lacks a slash, is
// empty or holds an unknown symbol gives no value, not a partial one.
TEST(SpokenFormTest, NotationBecomesSynthesiserPhonemes) {
  std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"/ænt/", "[[ant]]"},
      {"/ɑːnt/", "[[A:nt]]"},
      {"/əˈbʌv/", "[[@'bVv]]"},
      {"/ˈtʃɜːtʃ/", "[['tS3:tS]]"},
      {"/ˌænɪˈmɒsəti/", "[[,anI'm0s@ti]]"},
      {"/ˈeɪbl/", "[['eIb@L]]"},        // syllabic l
      {"/ɪˈlevn/", "[[I'lEv@n]]"},       // syllabic n
      {"/ˈiːvnɪŋ/", "[['i:vnIN]]"},      // n before a vowel starts a syllable
      {"/fɪlm/", "[[fIlm]]"},            // m after l is not a syllable of its own
      {"/ˈnɪəli/", "[['ni@li]]"},
      {"/ɡəʊ/", "[[goU]]"},
      {"kæt", std::nullopt},
      {"/kæt", std::nullopt},
      {"/kæ#t/", std::nullopt},
      {"//", std::nullopt},
  };
  for (const auto& [notation, phonemes] : cases) EXPECT_EQ(SynthesiserPhonemes(notation), phonemes) << notation;
}

TEST_F(WordBuildTest, BadRowsAreReportedWithFileAndLineAndLeftOut) {
  struct Case {
    std::string row;
    std::string message;
  };
  std::vector<Case> cases = {
      {"Apple\t/x/\tn. 苹果\ta\tb", "line 3: spell \"Apple\" must be lower-case letters a-z"},
      {"pear", "line 3: expected 5 tab-separated fields, found 1"},
      {"pear\t/p/\tn. 梨\ta", "line 3: expected 5 tab-separated fields, found 4"},
      {"pe-ar\t/p/\tn. 梨\ta\tb", "line 3: spell \"pe-ar\" must be lower-case letters a-z"},
      {"pear\t/p/\tn. \xE6\xA2\ta\tb", "line 3: explaination is not valid UTF-8"},
  };
  const std::string path = content_ + "/words/MASTER.tsv";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // The byte order mark and the CRLF line ends must not leak into the header or the last field,
    // nor shift the line number.
    Write(path, "\xEF\xBB\xBFspell\tphoneticSymbol\texplaination\tsentenceEN\tsentenceCH\r\nfig\t/fɪɡ/\tn. 无花果\tI like figs.\t我喜欢无花果。\r\n" + c.row + "\r\n");
    Report report;
    EXPECT_FALSE(RunBuild(Options(out_), report));
    EXPECT_TRUE(report.Contains(path + ": " + c.message)) << (report.Entries().empty() ? "" : report.Entries().back().text);
    // A failed build still writes the rows that read well, so fig must be there on its own.
    EXPECT_EQ(Rows(out_ + "/Data/MyGameDB.db", "SELECT wordId, spell FROM MASTER"),
              (std::vector<std::vector<std::string>>{{"1", "fig"}}));
  }

  Write(path, "spell\texplaination\n");
  Report report;
  EXPECT_FALSE(RunBuild(Options(out_), report));
  EXPECT_TRUE(report.Contains(path + ": line 1: header must be"));

  // A row that reads well but breaks a text rule fails the build at its line.
  Write(path, "spell\tphoneticSymbol\texplaination\tsentenceEN\tsentenceCH\npear\t/peə/\tn. 梨\tI like apples.\t我喜欢苹果。\n");
  Report text;
  EXPECT_FALSE(RunBuild(Options(out_), text));
  EXPECT_TRUE(text.Contains(path + ": line 2: sentenceEN \"I like apples.\" uses neither \"pear\""));
}

TEST_F(WordBuildTest, RebuildsOnlyWhatChanged) {
  Report first;
  ASSERT_TRUE(RunBuild(Options(out_), first));
  EXPECT_EQ(clipsMade_, 6);
  const std::string db = out_ + "/Data/MyGameDB.db";
  // An hour back, so that a rewrite shows even on a file system with coarse time stamps.
  const auto builtAt = fs::last_write_time(db) - std::chrono::hours(1);
  fs::last_write_time(db, builtAt);

  // With unchanged input the second run must make no clip and leave the database alone; a rewrite
  // would give it a newer time stamp.
  Report again;
  ASSERT_TRUE(RunBuild(Options(out_), again));
  EXPECT_EQ(clipsMade_, 6);
  EXPECT_EQ(fs::last_write_time(db), builtAt);

  // One word renamed: its two new clips, the old word's clips leave the data folder.
  Write(content_ + "/words/SIMPLE.tsv",
        "spell\tphoneticSymbol\texplaination\tsentenceEN\tsentenceCH\ncat\t/kæt/\tn. 猫\tA cat sleeps.\t一只猫在睡觉。\n"
        "cow\t/kaʊ/\tn. 奶牛\tCows eat grass.\t奶牛吃草。\n");
  // cat keeps its notation though its sentence changes, so its deleted clip has to come back
  // without a new synthesis. The count goes from 6 to 8, and both new clips are cow's.
  fs::remove(out_ + "/Pronunciations/SIMPLE/cat.mp3");
  Report changed;
  ASSERT_TRUE(RunBuild(Options(out_), changed));
  EXPECT_EQ(clipsMade_, 8);
  EXPECT_FALSE(fs::exists(out_ + "/Pronunciations/Backup/SIMPLE/dog.mp3"));
  EXPECT_TRUE(fs::exists(out_ + "/Pronunciations/SIMPLE/cat.mp3"));
  EXPECT_TRUE(fs::exists(out_ + "/Pronunciations/SIMPLE/cow.mp3"));
  EXPECT_FALSE(fs::exists(out_ + "/Pronunciations/SIMPLE/dog.mp3"));
  EXPECT_EQ(Rows(db, "SELECT spell FROM SIMPLE"), (std::vector<std::vector<std::string>>{{"cat"}, {"cow"}}));
}

TEST_F(WordBuildTest, SameInputsGiveTheSameBytes) {
  Report a, b;
  ASSERT_TRUE(RunBuild(Options(root_ + "/one"), a));
  ASSERT_TRUE(RunBuild(Options(root_ + "/two"), b));
  std::optional<std::string> one = ReadFileBytes(root_ + "/one/Data/MyGameDB.db");
  // Without this check two unreadable files would compare equal, since both would be empty
  // optionals.
  ASSERT_TRUE(one);
  EXPECT_EQ(one, ReadFileBytes(root_ + "/two/Data/MyGameDB.db"));
}

TEST_F(WordBuildTest, SynthesisedClipsAreMp3) {
  std::string missing;
  if (!ClipBuilder::SynthesisAvailable(missing)) GTEST_SKIP() << missing << " is not installed";
  Write(content_ + "/words/SIMPLE.tsv", "spell\tphoneticSymbol\texplaination\tsentenceEN\tsentenceCH\n"
                                        "cat\t/kæt/\tn. 猫\tA cat sleeps.\t一只猫在睡觉。\n"
                                        "window\t/ˈwɪndəʊ/\tn. 窗户\tOpen the window.\t打开窗户。\n");
  BuildOptions options = Options(out_);
  // With the fixture's clip maker cleared, the build has to synthesise the clips itself.
  options.clipMaker = nullptr;
  Report report;
  ASSERT_TRUE(RunBuild(options, report));
  for (const std::string spell : {"cat", "window"}) {
    SCOPED_TRACE(spell);
    EXPECT_TRUE(IsPlausibleMp3(ReadFileBytes(out_ + "/" + PronunciationUrl("SIMPLE", spell)).value_or("")));
    EXPECT_TRUE(IsPlausibleMp3(ReadFileBytes(out_ + "/" + BackupPronunciationUrl("SIMPLE", spell)).value_or("")));
  }
}

}  // namespace
}  // namespace tools_test
