/*
 * Runs the game's start-up over data folders that are outdated, incomplete or interrupted, and
 * checks what happens to saves and word progress. A test boots once to get a real installed
 * folder, alters files or the word database on disk, then restarts and steps until home is shown.
 * Hooks set through onBuilt before a restart change the build version or the loader's switches, or
 * halt the loader at a chosen stage. The kept-aside folder and its KeptAside.json marker carry an
 * unfinished update from one start to the next. InstallWithOldProgress and
 * ExpectOldProgressMigrated are a pair: the second checks the values the first wrote.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "model/Player.h"
#include "tests/scenario/StartUpFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// The match must begin at the first character of the name. A folder that cannot be opened sets ec
// instead of throwing and gives an empty range, so the answer is false.
bool AnyFileStartingWith(const std::string& folder, const std::string& prefix) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
  return false;
}

class DataUpdateTest : public StartUpTest {
 protected:
  // Home counts as reached only once the update canvas is gone as well, so waiting on this also
  // waits for a running update to end.
  static bool AtHome() { return IsShown("HomeCanvas") && !engine::Find("UpdateDataCanvas"); }

  // An installed folder whose saves and word progress came from an older data version:
  // a streak and a title in the old fields, the Medium list chosen, two learned Medium
  // words and one learned word that the new database lacks.
  void InstallWithOldProgress() {
    ASSERT_TRUE(BootToHome());
    auto player = SavedPlayer();
    ASSERT_TRUE(player);
    player->totalGold = 777;
    player->isNewPlayer = false;
    player->maxWordContinuousRightRecord = 12;
    player->wordContinuousRightRecord = 5;
    player->titleQualifications = {true, false, false, false, false, false};
    SavePlayer(*player);
    GameSettings settings;
    settings.systemVolume = 0.9f;
    settings.wordType = WordType::Medium;
    settings.installDateString = "2020-1-1";
    SaveSettings(settings);
    // The spellings are remembered because they identify the two words after the database has been
    // replaced.
    words_ = WordDb("SELECT spell FROM MEDIUM ORDER BY wordId LIMIT 2");
    ASSERT_EQ(words_.size(), 2u);
    WordDb("UPDATE MEDIUM SET learnedTimes=3, ungraspTimes=1, isFamiliar=1 WHERE spell IN ('" + words_[0] + "','" +
           words_[1] + "');"
           "INSERT INTO MEDIUM (wordId, spell, learnedTimes, ungraspTimes, isFamiliar) VALUES (999999, 'zzqqxx', 4, 4, 0)");
    // A recorded version of 0.5, older than the build's, is what makes the next start a version
    // change.
    SaveInfo(0.5f);
  }

  // The old progress survived a version change.
  void ExpectOldProgressMigrated() {
    auto player = SavedPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->totalGold, 777);
    // It was saved as false: a version change sets the player to new again, while gold and streaks
    // are kept.
    EXPECT_TRUE(player->isNewPlayer);
    EXPECT_FALSE(player->needChooseDifficulty);
    // The old fields did not say which word list they belonged to. The chosen list was Medium, so
    // 12 and 5 move to the Medium fields, the old fields are cleared and the Simple ones stay 0.
    EXPECT_EQ(player->maxMediumWordContinuousRightRecord, 12);
    EXPECT_EQ(player->mediumWordContinuousRightRecord, 5);
    EXPECT_EQ(player->titleQualificationsOfMedium, (PlayerData::Titles{true, false, false, false, false, false}));
    EXPECT_EQ(player->maxWordContinuousRightRecord, 0);
    EXPECT_EQ(player->wordContinuousRightRecord, 0);
    EXPECT_EQ(player->titleQualifications, PlayerData::Titles{});
    EXPECT_EQ(player->maxSimpleWordContinuousRightRecord, 0);
    auto settings = SavedSettings();
    ASSERT_TRUE(settings);
    EXPECT_FLOAT_EQ(settings->systemVolume, 0.9f);
    EXPECT_EQ(settings->wordType, WordType::Medium);
    EXPECT_EQ(settings->installDateString, TodayText());
    EXPECT_FLOAT_EQ(SavedInfo()->currentVersion, BuildVersion());
    EXPECT_EQ(WordDb("SELECT learnedTimes || ',' || ungraspTimes || ',' || isFamiliar FROM MEDIUM WHERE spell IN ('" +
                     words_[0] + "','" + words_[1] + "')"),
              (std::vector<std::string>{"3,1,1", "3,1,1"}));
    // The added word has no row in the new database, and restoring progress must not insert one.
    EXPECT_TRUE(WordDb("SELECT spell FROM MEDIUM WHERE spell='zzqqxx'").empty());
    // The marker is gone only when the update has run to its end.
    EXPECT_FALSE(FileExists(GameLoader::KeptAsidePath() + "/KeptAside.json"));
  }

  std::vector<std::string> words_;
};

TEST_F(DataUpdateTest, AVersionChangeKeepsSavesAndRestoresWordProgressBySpelling) {
  InstallWithOldProgress();
  Restart();
  ASSERT_TRUE(StepUntil(AtHome));
  ExpectOldProgressMigrated();
  EXPECT_TRUE(VersionUpdateWhenLoad());
  // The player in memory must hold the migrated values too, not just the file.
  EXPECT_EQ(Player::mainPlayer()->maxMediumWordContinuousRightRecord, 12);
}

TEST_F(DataUpdateTest, TheVersionCheckDecidesInSinglePrecision) {
  struct Case {
    const char* name;
    const char* info;  // the application-info file's text, or null for none
    bool deletePlayer;
    float build;
    bool versionUpdate;
  };
  // A build 0.001 above the record is no update, 0.002 above is. The first case sits on the edge:
  // 1.001f is really about 1.00100005, so doing the comparison in double could tip it the other
  // way.
  const std::vector<Case> cases = {
      {"recorded 1.0, build 1.001", R"({"currentVersion":1.0})", false, 1.001f, false},
      {"recorded 1.0, build 1.002", R"({"currentVersion":1.0})", false, 1.002f, true},
      {"no application info", nullptr, false, 1.0f, true},
      {"unreadable application info", "garbage", false, 1.0f, true},
      {"no player file: no check", R"({"currentVersion":1.0})", true, 1.0f, false},
      {"neither a player file nor a recorded version: an unfinished install", nullptr, true, 1.0f, false},
  };
  ASSERT_TRUE(BootToHome());
  // The cases share one folder without a fresh install between them, so each sets its own
  // settings, version file and player file first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettings settings;
    settings.systemVolume = 0.9f;
    SaveSettings(settings);
    DataHandler::DeleteFile(DataPath("/ApplicationInfo.json"));
    if (c.info) WriteFile(DataPath("/ApplicationInfo.json"), c.info);
    if (c.deletePlayer) DataHandler::DeleteFile(DataPath("/PlayerData.json"));
    float build = c.build;
    // The build version is captured by value and put in place during the restart, before the
    // loader compares it with the recorded one.
    onBuilt = [build] { GameManager::Instance()->currentVersion = build; };
    Restart();
    ASSERT_TRUE(StepUntil(AtHome));
    // Whatever made the copy, the saves that were there are carried across it.
    const bool copied = c.versionUpdate || c.deletePlayer;
    // Both files missing is the last case: a copy is made, but it counts as finishing the install.
    // With only the player missing, the copy does report an update, although the versions match.
    const bool unfinishedInstall = c.deletePlayer && !c.info;
    EXPECT_EQ(VersionUpdateWhenLoad(), copied && !unfinishedInstall) << "an install that never finished plays no update story";
    EXPECT_FLOAT_EQ(SavedSettings()->systemVolume, 0.9f);
    if (c.versionUpdate) { EXPECT_TRUE(SavedPlayer()->isNewPlayer); }
    if (copied) { EXPECT_FLOAT_EQ(SavedInfo()->currentVersion, build); }
    if (c.deletePlayer) {
      // The shipped player starts the run, as on a first install: dated and encrypted.
      EXPECT_NE(ReadFile(DataPath("/PlayerData.json")).front(), '{');
      ASSERT_TRUE(SavedPlayer());
      EXPECT_EQ(SavedPlayer()->currentExploreStartDateString, TodayText());
      EXPECT_TRUE(SavedPlayer()->isNewPlayer);
    }
  }
}

TEST_F(DataUpdateTest, AMissingLevelFileCopiesEverythingAndLosesNothingThatWasThere) {
  ASSERT_TRUE(BootToHome());
  auto player = SavedPlayer();
  player->totalGold = 777;
  player->isNewPlayer = false;
  // Saved as true on purpose: the false expected after the copy can then only come from
  // isNewPlayer, not from this field being carried over.
  player->needChooseDifficulty = true;
  SavePlayer(*player);
  GameSettings settings;
  settings.systemVolume = 0.9f;
  settings.wordType = WordType::Medium;
  SaveSettings(settings);
  WriteFile(DataPath("/MapEventsRecord.json"), R"({"Items":[]})");
  WriteFile(DataPath("/PlayRecords.json"), R"({"Items":[{"maxExploreLevel":7,"evaluateString":"F"}]})");
  WordDb("UPDATE SIMPLE SET learnedTimes=2, ungraspTimes=1 WHERE wordId IN (SELECT wordId FROM SIMPLE ORDER BY wordId LIMIT 30)");
  // One missing level file makes the data incomplete, which sets off a copy of the whole set
  // without a version change.
  DataHandler::DeleteFile(DataPath("/MapData/Level_37.json"));
  Restart();
  ASSERT_TRUE(StepUntil(AtHome));
  EXPECT_TRUE(GameLoader::CheckDataComplete());
  auto after = SavedPlayer();
  ASSERT_TRUE(after);
  EXPECT_EQ(after->totalGold, 777);
  // Unlike after a version change, the player does not become new again.
  EXPECT_FALSE(after->isNewPlayer);
  EXPECT_FALSE(after->needChooseDifficulty) << "taken from the old isNewPlayer";
  EXPECT_FLOAT_EQ(SavedSettings()->systemVolume, 0.9f);
  EXPECT_EQ(SavedSettings()->wordType, WordType::Medium);
  EXPECT_EQ(SavedSettings()->installDateString, TodayText());
  EXPECT_EQ(ReadFile(DataPath("/MapEventsRecord.json")), ReadFile(ShippedPath("/MapEventsRecord.json")))
      << "an empty kept list leaves the shipped copy";
  EXPECT_NE(ReadFile(DataPath("/PlayRecords.json")).find("\"maxExploreLevel\":7"), std::string::npos);
  EXPECT_EQ(WordDb("SELECT count(*) FROM SIMPLE WHERE learnedTimes=2 AND ungraspTimes=1"), std::vector<std::string>{"30"});
  EXPECT_TRUE(VersionUpdateWhenLoad());
  EXPECT_FLOAT_EQ(SavedInfo()->currentVersion, BuildVersion());
}

TEST_F(DataUpdateTest, TheForceRecopySwitchReplacesACurrentFolderWithTheShippedSet) {
  ASSERT_TRUE(BootToHome());
  auto player = SavedPlayer();
  player->totalGold = 777;
  SavePlayer(*player);
  WriteFile(DataPath("/ChatRecords.json"), R"({"Items":[]})");
  // The switch forces the copy although nothing is missing or outdated. Here nothing is carried
  // over: the gold is lost, the chat records are removed and no version update is reported.
  onBuilt = [this] { loader()->alwaysPersistData = true; };
  Restart();
  ASSERT_TRUE(StepUntil(AtHome));
  EXPECT_NE(SavedPlayer()->totalGold, 777);
  EXPECT_FALSE(FileExists(DataPath("/ChatRecords.json")));
  EXPECT_EQ(SavedSettings()->installDateString, TodayText());
  EXPECT_FALSE(VersionUpdateWhenLoad());
}

TEST_F(DataUpdateTest, AFailedCopyLeavesItsTargetUntouched) {
  // The test works on its own copy of the shipped data, because it deletes a source file below.
  std::string shipped = UseShippedCopy();
  ASSERT_TRUE(BootToHome());
  WriteFile(DataPath("/MonstersData.json"), "old monsters");
  DataHandler::DeleteFile(shipped + "/Data/MonstersData.json");
  // The missing level file starts the copy. It must come back even though the copy of the monsters
  // file fails.
  DataHandler::DeleteFile(DataPath("/MapData/Level_3.json"));
  Restart();
  ASSERT_TRUE(StepUntil(AtHome));
  EXPECT_EQ(ReadFile(DataPath("/MonstersData.json")), "old monsters");
  EXPECT_TRUE(FileExists(DataPath("/MapData/Level_3.json")));
  EXPECT_TRUE(engine::Log::CapturedContains("MonstersData.json"));
}

TEST_F(DataUpdateTest, AnUndecodablePlayerFileIsSetAsideWithoutARecopy) {
  ASSERT_TRUE(BootToHome());
  WriteFile(DataPath("/PlayerData.json"), "not a save");
  // This serves as a witness: a copy of the shipped set would overwrite the empty list.
  WriteFile(DataPath("/DiaryData.json"), R"({"Items":[]})");
  Restart();
  ASSERT_TRUE(StepUntil([&] { return loader()->dataReady; }, 0.2)) << "no copy was made";
  EXPECT_EQ(ReadFile(DataPath("/DiaryData.json")), R"({"Items":[]})");
  EXPECT_TRUE(AnyFileStartingWith(DataPath(""), "PlayerData.json.bad-"));
  EXPECT_FALSE(VersionUpdateWhenLoad());
}

TEST_F(DataUpdateTest, AFailedWordRestoreIsNotRecordedAsDone) {
  std::string shipped = UseShippedCopy();
  InstallWithOldProgress();
  // Dropped only after the install, which itself needs the table. The new database then has
  // nowhere to put the Medium progress.
  Sql(shipped + "/Data/MyGameDB.db", "DROP TABLE MEDIUM");
  Restart();
  ASSERT_TRUE(StepUntil(AtHome));
  // With no version recorded and the marker still there, the next start can tell that the update
  // is unfinished, even though this one reached home.
  EXPECT_FALSE(FileExists(DataPath("/ApplicationInfo.json")));
  EXPECT_TRUE(FileExists(GameLoader::KeptAsidePath() + "/KeptAside.json"));
}

TEST_F(DataUpdateTest, AnUnreadableMarkerIsAnUnfinishedUpdateNotLeaveToDeleteTheKeptSet) {
  InstallWithOldProgress();
  // Halts at the first copied file, so the folder is left as a mix of old and new files.
  onBuilt = [this] { loader()->haltAfter = [](GameLoader::Stage stage) { return stage == GameLoader::Stage::FileCopied; }; };
  Restart();
  StepSeconds(1);
  ASSERT_FALSE(loader()->dataReady);
  // The marker is cut off in the middle of its JSON, so its contents are lost but its presence
  // still shows that an update was under way.
  WriteFile(GameLoader::KeptAsidePath() + "/KeptAside.json", "{\"versionUpdate\":");
  onBuilt = nullptr;
  Restart();
  ASSERT_TRUE(StepUntil(AtHome));
  ExpectOldProgressMigrated();
  EXPECT_TRUE(engine::Log::CapturedContains("KeptAside.json: unreadable"));
}

TEST_F(DataUpdateTest, AMigrationKilledAtAnyStepEndsWithTheOldProgressIntact) {
  using Stage = GameLoader::Stage;
  struct Case {
    const char* name;
    Stage stage;
    int occurrence;  // halts at this occurrence of the stage
  };
  const std::vector<Case> cases = {
      {"after keeping aside", Stage::KeptAside, 1},
      {"after the first copied file", Stage::FileCopied, 1},
      {"after the player file was copied", Stage::FileCopied, 11},
      {"before the last copied file", Stage::FileCopied, 84},
      {"after the copy", Stage::Copied, 1},
      {"after the saves were written back", Stage::SavesWrittenBack, 1},
      {"after the words were restored", Stage::WordsRestored, 1},
      {"after the player was saved", Stage::PlayerSaved, 1},
      {"after the version was recorded", Stage::VersionRecorded, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    InstallWithOldProgress();
    int seen = 0;
    bool halted = false;
    onBuilt = [&] {
      // The stage is tested before the counter goes up, so only matching stages count: for the
      // player file the halt comes at the eleventh FileCopied. Once halted is true it stays true,
      // and every later call also asks for a halt.
      loader()->haltAfter = [&](Stage stage) {
        if (stage == c.stage && ++seen == c.occurrence) halted = true;
        return halted;
      };
    };
    Restart();
    // A fixed time is stepped because a halted start never reaches home.
    StepSeconds(5);
    // Without this, a stage that was never reached would pass as an ordinary, uninterrupted
    // migration.
    ASSERT_TRUE(halted);
    EXPECT_FALSE(loader()->dataReady);
    // The hook has to go before the second start, since halted is still true and would stop the
    // loader at its first stage.
    onBuilt = nullptr;
    Restart();
    ASSERT_TRUE(StepUntil(AtHome));
    ExpectOldProgressMigrated();
  }
}

}  // namespace
}  // namespace testing_support
