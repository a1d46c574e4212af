/*
 * Checks how the persist manager moves player state between the live Player object, the
 * catalogue's cached records and the JSON files in the writable data folder. A test seeds files
 * with WriteRecord or WriteFile, changes the live player so that it differs from them, calls the
 * manager, then compares player, catalogue and disk one by one. The encryption key and switch are
 * static state shared by the tests, so teardown resets them. A small inotify watcher gives the
 * order in which files reach the folder.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>

#include "battle/BattlePlayerController.h"
#include "foundation/StringEncryption.h"
#include "model/PlayerData.h"
#include "model/ShortDate.h"
#include "tests/foundation/catalogue/CatalogueFixture.h"

using namespace Quillmere;
namespace fs = std::filesystem;

namespace {

// The names of the files renamed into the writable data folder (every save ends with a
// rename), in the order the saves happened.
class SaveOrderWatch {
 public:
  // Non-blocking, so that Names() stops when the queue is drained instead of waiting for another
  // event. If inotify cannot start, fd_ stays negative and Names() returns an empty list.
  explicit SaveOrderWatch(const std::string& dir) : fd_(inotify_init1(IN_NONBLOCK)) {
    if (fd_ >= 0) inotify_add_watch(fd_, dir.c_str(), IN_MOVED_TO);
  }
  ~SaveOrderWatch() { if (fd_ >= 0) close(fd_); }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    alignas(inotify_event) char buf[8192];
    ssize_t n;
    // One read may return several events packed together; the loop ends when read reports an error
    // because nothing is queued. Events are consumed, so a second call returns only later renames.
    while (fd_ >= 0 && (n = read(fd_, buf, sizeof buf)) > 0) {
      for (char* p = buf; p < buf + n;) {
        auto* e = reinterpret_cast<inotify_event*>(p);
        if (e->len) names.emplace_back(e->name);
        // Events vary in size: the name field is padded with zero bytes up to len, so the next
        // header starts after the fixed part plus len, not after the visible name.
        p += sizeof(inotify_event) + e->len;
      }
    }
    return names;
  }

 private:
  int fd_;
};

class PersistDataManagerTest : public testing_support::CatalogueTest {
 protected:
  // Key and switch outlive the test object, so without this a test that turns encryption on would
  // change how the following tests read and write.
  void TearDown() override {
    StringEncryption::Reset();
    CatalogueTest::TearDown();
  }
  static void EncryptionOn() {
    StringEncryption::SetKey("0123456789abcdef0123456789ABCDEF");
    StringEncryption::isEncryptionOn = true;
  }
  // A failed ASSERT in here returns from this helper only; the calling test is marked failed but
  // runs on. The file is plain unless encrypt is passed as true, even after EncryptionOn().
  static void WriteRecord(const PlayerData& d, const std::string& file, bool encrypt = false) {
    ASSERT_TRUE(DataHandler::SaveInstanceDataToFile(&d, file, encrypt));
  }
  static std::shared_ptr<PlayerData> ReadPlayer() {
    return DataHandler::LoadDataToSingleModelWithPath<PlayerData>(Data("PlayerData.json"));
  }
  // Starts from the new-game record, so a test needs to set only the fields it wants to tell
  // apart.
  static PlayerData Template(int level, int gold) {
    PlayerData d = PersistDataManager::NewGameBaseRecord();
    d.agentLevel = level;
    d.totalGold = gold;
    return d;
  }
};

// Template and live player get different values for each field, so the expectations show which
// side won. The medium word record, for example, is 99 in the template and 5 in the player, and 5
// must remain, while gold must drop from 1000 to the template's 77.
TEST_F(PersistDataManagerTest, NewRunKeepsLearningResultsClearsTheRunAndWritesInOrder) {
  PlayerData t = Template(3, 77);
  t.mapIndexRecord = {5};
  t.spellRecord = {"fire"};
  t.totaldefeatMonsterCount = 9;
  t.learnedWordsCountInCurrentExplore = 20;
  t.correctWordsCountInCurrentExplore = 10;
  t.currentExploreStartDateString = "2020-1-1";
  t.skillNumLeft = 4;
  t.maxMediumWordContinuousRightRecord = 99;
  WriteRecord(t, Data("OriginalPlayerData.json"));

  Player* p = MakePlayer();
  auto* fight = Make("BattlePlayer", p->gameObject())->AddComponent<BattlePlayerController>();
  // Any value other than 0 will do; it shows that the reset reaches the battle component on the
  // player's object too.
  fight->SetFadeStepsLeft(7);
  p->maxSimpleWordContinuousRightRecord = 12;
  p->simpleWordContinuousRightRecord = 3;
  p->maxMediumWordContinuousRightRecord = 5;
  p->titleQualificationsOfMaster[2] = true;
  p->isNewPlayer = false;
  p->needChooseDifficulty = true;
  p->totalGold = 1000;
  WriteFile(Data("ChatRecords.json"), R"({"Items":[{"npcId":1,"npcDialogGroupID":2}]})");
  // Loads the chat record into the catalogue's cache before the reset, which the last check of
  // this test relies on.
  ASSERT_EQ(catalogue().chatRecords().size(), 1u);

  // Created after the seed files are written, so that their renames do not show up in the expected
  // order.
  SaveOrderWatch watch(CommonData::persistDataPath());
  persist().ResetPlayerDataToOriginal();
  EXPECT_EQ(watch.Names(), (std::vector<std::string>{"ChatRecords.json", "MapEventsRecord.json", "CurrentMapMiniMapRecord.json",
                                                     "CurrentMapEventsRecord.json", "PlayerData.json"}));

  EXPECT_EQ(p->agentLevel, 3);
  EXPECT_EQ(p->totalGold, 77);
  EXPECT_EQ(p->skillNumLeft, 4);
  EXPECT_EQ(p->maxSimpleWordContinuousRightRecord, 12);
  EXPECT_EQ(p->simpleWordContinuousRightRecord, 3);
  EXPECT_EQ(p->maxMediumWordContinuousRightRecord, 5);
  EXPECT_TRUE(p->titleQualificationsOfMaster[2]);
  EXPECT_FALSE(p->isNewPlayer);
  EXPECT_TRUE(p->needChooseDifficulty);
  // The template held the single entry 5; a new run replaces it with a freshly built list of 51.
  EXPECT_EQ(p->mapIndexRecord.size(), 51u);
  EXPECT_TRUE(p->spellRecord.empty());
  EXPECT_EQ(p->totaldefeatMonsterCount, 0);
  EXPECT_EQ(p->learnedWordsCountInCurrentExplore, 0);
  EXPECT_EQ(p->correctWordsCountInCurrentExplore, 0);
  EXPECT_EQ(p->currentExploreStartDateString, ShortDate::TodayString());
  EXPECT_EQ(fight->fadeStepsLeft(), 0);

  EXPECT_EQ(ReadFile(Data("ChatRecords.json")), R"({"Items":[]})");
  EXPECT_EQ(ReadFile(Data("CurrentMapMiniMapRecord.json")), "");
  EXPECT_EQ(ReadFile(Data("CurrentMapEventsRecord.json")), "");
  EXPECT_EQ(DataHandler::LoadDataToModelsWithPath<MapEventsRecord>(Data("MapEventsRecord.json"))->size(), 51u);
  ASSERT_TRUE(ReadPlayer());
  EXPECT_EQ(ReadPlayer()->totalGold, 77);
  EXPECT_EQ(ReadPlayer()->mapIndexRecord, p->mapIndexRecord);
  // The reset leaves the catalogue's cached copies alone.
  EXPECT_EQ(catalogue().chatRecords().size(), 1u);
}

// The file and the live player disagree on purpose: level 7 and 999 gold were never saved and must
// vanish. The loss is taken from the saved 101 gold, half of which is 50.5, and the saved
// experience of 50 drops to 0.
TEST_F(PersistDataManagerTest, DeathReturnsToTheLastSaveWithItsLossesAndSaves) {
  PlayerData saved = Template(2, 101);
  saved.experience = 50;
  WriteRecord(saved, Data("PlayerData.json"));
  Player* p = MakePlayer();
  p->totalGold = 999;
  p->agentLevel = 7;
  // Added in memory only; finding it in the file afterwards shows that dying also saves the map
  // events instead of rolling them back.
  MapEventsRecord::AddEventTriggeredRecord(catalogue().mapEventsRecords(), 4, {2, 3});

  persist().ResetDataWhenPlayerDie();
  EXPECT_EQ(p->agentLevel, 2);
  EXPECT_EQ(p->totalGold, 50);  // 50.5 rounds to even
  EXPECT_EQ(p->experience, 0);
  EXPECT_EQ(ReadPlayer()->totalGold, 50);
  auto events = DataHandler::LoadDataToModelsWithPath<MapEventsRecord>(Data("MapEventsRecord.json"));
  ASSERT_TRUE(events);
  EXPECT_EQ((*events)[4].triggeredEventPositions.size(), 1u);
}

TEST_F(PersistDataManagerTest, UnreadablePlayerFileFallsBackAndTheGameStaysPlayable) {
  struct Case { const char* name; bool writableTemplate, shippedTemplate; int level; };
  // The levels name the source that was used: 4 for the writable template, 6 for the shipped one,
  // 1 for the built-in base record. In the first case both templates exist, so level 4 also proves
  // that the writable one goes first.
  const std::vector<Case> cases = {
      {"template", true, true, 4}, {"shipped template", false, true, 6}, {"base record", false, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both folders are wiped for each case, otherwise a template or set-aside file from the
    // previous round could satisfy the checks.
    fs::remove_all(CommonData::persistDataPath());
    fs::remove_all(CommonData::originDataPath());
    EncryptionOn();
    WriteFile(Data("PlayerData.json"), "cipher text from another key");
    if (c.writableTemplate) WriteRecord(Template(4, 0), Data("OriginalPlayerData.json"));
    if (c.shippedTemplate) {
      fs::create_directories(CommonData::originDataPath());
      WriteRecord(Template(6, 0), CommonData::originDataPath() + "/OriginalPlayerData.json");
    }

    std::shared_ptr<PlayerData> loaded = persist().LoadPlayerData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->agentLevel, c.level);
    // The unreadable file is kept under another name with its content untouched, so the next save
    // does not destroy it.
    EXPECT_EQ(ReadFile(Data("PlayerData.json.bad-1714979289")), "cipher text from another key");

    // The player made in the first round is used again in later rounds.
    Player* p = player_ ? player_ : MakePlayer();
    p->SetUpPlayerWithPlayerData(loaded.get());
    ASSERT_TRUE(persist().SaveCompletePlayerData());
    EXPECT_EQ(persist().LoadPlayerData()->agentLevel, c.level);
    // Plain JSON would begin with a brace, so another first character shows that the new save was
    // encrypted.
    EXPECT_NE(ReadFile(Data("PlayerData.json")).front(), '{');
  }
}

// Two skill points raise the file's value from 1 to 3 while the live player stays at 0. Buying
// gold copies only the player's 110 gold into the file: experience there stays 5, not the live 40.
TEST_F(PersistDataManagerTest, FileOnlyChangesLeaveThePlayerObjectAlone) {
  PlayerData saved = Template(2, 10);
  saved.skillNumLeft = 1;
  saved.experience = 5;
  WriteRecord(saved, Data("PlayerData.json"));
  Player* p = MakePlayer();
  p->skillNumLeft = 0;
  p->totalGold = 110;
  p->experience = 40;

  EXPECT_TRUE(persist().AddOneSkillPointToPlayerDataFile());
  EXPECT_TRUE(persist().AddOneSkillPointToPlayerDataFile());
  EXPECT_TRUE(persist().UpdateBuyGoldToPlayerDataFile());
  EXPECT_EQ(p->skillNumLeft, 0);
  EXPECT_EQ(ReadPlayer()->skillNumLeft, 3);
  EXPECT_EQ(ReadPlayer()->totalGold, 110);
  EXPECT_EQ(ReadPlayer()->experience, 5);

  // With no file to update, the call must report failure and not create a partial record.
  fs::remove(Data("PlayerData.json"));
  EXPECT_FALSE(persist().AddOneSkillPointToPlayerDataFile());
  EXPECT_FALSE(DataHandler::FileExist(Data("PlayerData.json")));
}

TEST_F(PersistDataManagerTest, FailedSavesReportFalseAndKeepTheOldFile) {
  WriteRecord(Template(2, 10), Data("PlayerData.json"));
  // Compared byte for byte later, so a save that truncates the file before failing would be
  // noticed.
  std::string before = ReadFile(Data("PlayerData.json"));
  MakePlayer()->totalGold = 500;
  StringEncryption::isEncryptionOn = true;  // no key: encryption fails
  EXPECT_FALSE(persist().SaveCompletePlayerData());
  EXPECT_FALSE(persist().UpdateBuyGoldToPlayerDataFile());
  EXPECT_EQ(ReadFile(Data("PlayerData.json")), before);

  // Without the folder there is nowhere to write, which makes these saves fail for a reason other
  // than encryption.
  fs::remove_all(CommonData::persistDataPath());
  EXPECT_FALSE(persist().SaveGameSettings());
  EXPECT_FALSE(persist().ResetChatRecords());
}

TEST_F(PersistDataManagerTest, SavingNoRecordWritesAnEmptyFileAndResetsWriteFreshContent) {
  EXPECT_TRUE(persist().SaveCurrentMapEventsRecords());
  EXPECT_TRUE(persist().SaveCurrentMapMiniMapRecord());
  EXPECT_TRUE(persist().SaveCurrentMapWordsRecords());
  // An absent single record is saved as an empty file, whereas an empty word list still gets its
  // Items wrapper.
  EXPECT_EQ(ReadFile(Data("CurrentMapEventsRecord.json")), "");
  EXPECT_EQ(ReadFile(Data("CurrentMapMiniMapRecord.json")), "");
  EXPECT_EQ(ReadFile(Data("CurrentMapWordsRecord.json")), R"({"Items":[]})");

  WriteFile(Data("CurrentMapWordsRecord.json"), R"({"Items":[{"wordId":1,"spell":"dog"}]})");
  // Shows that the catalogue sees the one word in the file, so the 0 below comes from the clear.
  ASSERT_EQ(catalogue().currentMapWordRecords()->size(), 1u);
  EXPECT_TRUE(persist().ClearCurrentMapWordsRecordAndSave());
  EXPECT_EQ(catalogue().currentMapWordRecords()->size(), 0u);
  EXPECT_EQ(ReadFile(Data("CurrentMapWordsRecord.json")), R"({"Items":[]})");

  catalogue().SetCurrentMapMiniMapRecord(std::make_shared<MiniMapRecord>(2, 1, 1));
  EXPECT_TRUE(persist().ResetCurrentMapMiniMapRecordAndSave());
  EXPECT_EQ(catalogue().currentMapMiniMapRecord(), nullptr);

  EXPECT_TRUE(persist().ResetMapEventsRecord());
  auto events = DataHandler::LoadDataToModelsWithPath<MapEventsRecord>(Data("MapEventsRecord.json"));
  ASSERT_EQ(events->size(), 51u);
  // Each entry must carry its own position as mapIndex, from 0 to 50, since other code looks
  // entries up by position.
  for (int i = 0; i < 51; ++i) {
    EXPECT_EQ((*events)[i].mapIndex, i);
    EXPECT_FALSE((*events)[i].spellFinish || (*events)[i].diaryFinish);
  }
}

TEST_F(PersistDataManagerTest, SettingsAndPlayRecordsAreWrittenPlain) {
  catalogue().gameSettings().systemVolume = 0.1f;
  EncryptionOn();
  EXPECT_TRUE(persist().SaveGameSettings());
  // Compared as exact text: it proves that the file is plain although encryption is on, and that
  // the float is written as 0.1 without trailing digits.
  EXPECT_EQ(ReadFile(Data("GameSettings.json")),
            R"({"isAutoPronounce":true,"systemVolume":0.1,"wordType":0,"newPlayerGuideFinished":false,"installDateString":""})");
  PlayRecord r;
  r.evaluateString = "C";
  EXPECT_TRUE(persist().SavePlayRecords({r}));
  // Drops the cached list, so the next access has to read the saved file.
  catalogue().ReleaseDataWithName(GameDataCenter::GameDataType::PlayRecord);
  ASSERT_EQ(catalogue().allPlayRecords().size(), 1u);
  EXPECT_EQ(catalogue().allPlayRecords()[0].evaluateString, "C");
}

}  // namespace
