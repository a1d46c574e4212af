#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/WordDatabaseCheck.h"
#include "model/Player.h"
#include "tests/scenario/StartUpFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// Start-up on a writable folder damaged file by file: it reaches home every time, keeps
// what it has to replace, and logs each repair.
class DamagedStartUpTest : public StartUpTest {
 protected:
  static bool AtHome() { return IsShown("HomeCanvas") && !engine::Find("UpdateDataCanvas"); }

  // The text of the first file in the data folder named name + ".bad-...", or null.
  std::optional<std::string> KeptAside(const std::string& name) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(DataPath(""), ec))
      if (entry.path().filename().string().rfind(name + ".bad-", 0) == 0) return ReadFile(entry.path().string());
    return std::nullopt;
  }
};

std::string NestedArray(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(DamagedStartUpTest, AValueNestedFiftyThousandDeepIsRefusedAndTheGameReachesHome) {
  for (const char* file : {"/GameSettings.json", "/PlayerData.json"}) {
    SCOPED_TRACE(file);
    TearDown();
    SetUp();
    ASSERT_TRUE(BootToHome());
    WriteFile(DataPath(file), "{\"agentName\":" + NestedArray(50000) + ",\"systemVolume\":" + NestedArray(50000) + "}");
    Restart();
    ASSERT_TRUE(StepUntil(AtHome));
    EXPECT_TRUE(engine::Log::CapturedContains(std::string(file) + ": nested deeper than 256 levels"));
  }
}

TEST_F(DamagedStartUpTest, AnUnreadableSaveThatACopyReplacesIsKeptAsideFirst) {
  // What a damaged disk or a hand edit leaves: cipher text that is no cipher text, a
  // broken settings file, a player file of the wrong kinds (which also hides any version
  // change, so it is damaged only next to a missing file).
  struct Trigger {
    const char* name;
    bool versionChange;
  };
  for (const Trigger& t : {Trigger{"a missing level file", false}, Trigger{"a version change", true}}) {
    SCOPED_TRACE(t.name);
    TearDown();
    SetUp();
    ASSERT_TRUE(BootToHome());
    std::vector<std::pair<std::string, std::string>> damaged = {{"BuyRecord.json", "bm90IGNpcGhlciB0ZXh0IGF0IGFsbA=="},
                                                                {"GameSettings.json", "{\"wordType\":"}};
    if (t.versionChange) SaveInfo(0.5f);
    else damaged.push_back({"PlayerData.json", R"({"agentLevel":"one","health":"full","totalGold":[]})"});
    if (!t.versionChange) DataHandler::DeleteFile(DataPath("/MapData/Level_3.json"));
    for (const auto& [file, text] : damaged) WriteFile(DataPath("/" + file), text);
    Restart();
    ASSERT_TRUE(StepUntil(AtHome));
    for (const auto& [file, text] : damaged) {
      SCOPED_TRACE(file);
      EXPECT_EQ(KeptAside(file), text);
    }
    EXPECT_FALSE(FileExists(GameLoader::KeptAsidePath() + "/KeptAside.json")) << "the update finished";
    auto player = SavedPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->currentExploreStartDateString, TodayText());
  }
}

TEST_F(DamagedStartUpTest, ABrokenWordDatabaseIsReplacedWithWhatCanStillBeReadOfItsProgress) {
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* simpleLearned;  // learned SIMPLE words after the start
  };
  const std::vector<Case> cases = {
      {"zero bytes", [this] { WriteFile(DataPath("/MyGameDB.db"), ""); }, "0"},
      {"random bytes", [this] { WriteFile(DataPath("/MyGameDB.db"), std::string(4096, '\x5a')); }, "0"},
      {"a table missing", [this] { WordDb("DROP TABLE MASTER"); }, "3"},
      {"a column renamed", [this] { WordDb("ALTER TABLE MEDIUM RENAME COLUMN spell TO spelling"); }, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASSERT_TRUE(BootToHome());
    WordDb("UPDATE SIMPLE SET learnedTimes=4 WHERE wordId IN (SELECT wordId FROM SIMPLE ORDER BY wordId LIMIT 3)");
    c.damage();
    Restart();
    ASSERT_TRUE(StepUntil(AtHome));
    EXPECT_TRUE(WordDatabaseCheck::IsSound(DataPath("/MyGameDB.db")));
    EXPECT_EQ(WordDb("SELECT count(*) FROM SIMPLE WHERE learnedTimes=4"), std::vector<std::string>{c.simpleLearned});
    EXPECT_TRUE(engine::Log::CapturedContains("MyGameDB.db: "));
    if (std::string(c.name) != "zero bytes") { EXPECT_TRUE(KeptAside("MyGameDB.db")) << "kept beside its replacement"; }
  }
}

TEST_F(DamagedStartUpTest, AnInstallCutShortBeforeTheFirstFileFinishesAsACleanOne) {
  std::filesystem::create_directories(DataPath(""));
  ASSERT_TRUE(BootToHome());
  std::string text = ReadFile(DataPath("/PlayerData.json"));
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.front(), '{') << "encrypted";
  EXPECT_EQ(SavedPlayer()->currentExploreStartDateString, TodayText());
  EXPECT_EQ(SavedSettings()->installDateString, TodayText());
  EXPECT_FLOAT_EQ(SavedInfo()->currentVersion, BuildVersion());
  EXPECT_FALSE(VersionUpdateWhenLoad());
}

}  // namespace
}  // namespace testing_support
