/*
 * Runs the exploration manager on a real floor and checks what word answers, saves and floor
 * changes leave in memory, in the word table and in the save files. A test enters a floor with
 * Enter(level, map), where map 2 means MapData/Level_2.json, then steps frames until the scene is
 * ready or game time runs again. Answers pass from FloorWord through RecordWord into
 * correctWordList or wrongWordList, and UpdateWordDataBase writes them out and empties both lists.
 * The helpers read the table back with plain SQL, so the expectations do not rest on the manager's
 * own view.
 */
#include <cmath>
#include <filesystem>
#include <set>

#include "battle/BattlePlayerController.h"
#include "engine/core/Clock.h"
#include "engine/anim/Armature.h"
#include "explore/Crystal.h"
#include "explore/DiaryPaper.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/DataHandler.h"
#include "foundation/MySQLiteHelper.h"
#include "model/CurrentMapEventsRecord.h"
#include "model/PlayerData.h"
#include "tests/explore/FloorFileBuilder.h"
#include "tests/explore/FloorFixture.h"
#include "tests/harness/Touch.h"
#include "tests/scenario/StartUpFixture.h"
#include "words/LearningInfo.h"
#include "words/WordPanelScript.h"

using namespace Quillmere;
namespace fs = std::filesystem;

namespace testing_support {
namespace {

// The exploration driver on the real data folder: word answers reaching the word table,
// the exploration save, floor travel and leaving for home.
class ExploreDriverTest : public FloorTest {
 protected:
  static std::vector<std::string> WordDb(const std::string& sql) { return RunSql(CommonData::dataBaseFilePath(), sql); }
  static std::string Table() { return LearningInfo::Instance()->GetCurrentLearningWordsTabelName(); }
  // Joins the three counters into one string so that one comparison covers them: 2 learned, 1
  // ungrasped and familiar reads "2/1/1". A missing row gives an empty string, which fails the
  // comparison instead of indexing an empty result.
  static std::string Counters(int wordId) {
    auto rows = WordDb("SELECT learnedTimes || '/' || ungraspTimes || '/' || isFamiliar FROM " + Table() +
                       " WHERE wordId=" + std::to_string(wordId));
    return rows.empty() ? "" : rows[0];
  }
  static VyrWord Word(int wordId) {
    VyrWord w;
    w.wordId = wordId;
    w.spell = "w" + std::to_string(wordId);
    return w;
  }
  // Counts the captured log lines that begin with "UPDATE ". rfind with position 0 can match only
  // at the start of the message, and the comparison adds 1 or 0. Log capture has to be started
  // before the statements to be counted.
  static int UpdatesLogged() {
    int n = 0;
    for (const engine::LogEntry& e : engine::Log::Captured()) n += e.message.rfind("UPDATE ", 0) == 0;
    return n;
  }
  static Player& player() { return *Player::mainPlayer(); }
};

TEST_F(ExploreDriverTest, TheLatestAnswerOfAWordReachesTheWordTableOnce) {
  ExploreManager* em = Enter(0, 3);
  ASSERT_TRUE(em && em->exploreSceneReady);
  std::shared_ptr<VyrWord> word = em->FloorWord(Word(7));
  EXPECT_EQ(em->FloorWord(Word(7)), word);  // one object per wordId

  // The counters are set on the shared floor object before it is recorded; RecordWord's flag
  // decides which list the word goes to.
  word->learnedTimes = 1, word->ungraspTimes = 1;
  em->RecordWord(word, false);
  // The repeated wrong answer must not add a second entry, and the right answer that follows must
  // move the word out of the wrong list.
  em->RecordWord(word, false);
  word->learnedTimes = 2, word->isFamiliar = true;
  em->RecordWord(word, true);
  ASSERT_EQ(em->correctWordList.size(), 1u);
  EXPECT_TRUE(em->wrongWordList.empty());
  EXPECT_EQ(em->correctWordList[0], word);

  // A copy handed by value lands on the floor's object with its counters.
  VyrWord copy = Word(8);
  copy.learnedTimes = 3, copy.ungraspTimes = 3;
  em->RecordWord(copy, false);
  // Index 0 holds word 8 because word 7 has already left this list.
  EXPECT_EQ(em->wrongWordList.at(0), em->FloorWord(Word(8)));

  // Capture starts just before the write, so earlier statements are not counted. Two updates are
  // expected, one for word 7 and one for word 8, although word 7 was answered three times.
  engine::Log::StartCapture();
  EXPECT_TRUE(em->UpdateWordDataBase());
  EXPECT_EQ(UpdatesLogged(), 2);
  EXPECT_EQ(Counters(7), "2/1/1");
  EXPECT_EQ(Counters(8), "3/3/0");
  EXPECT_TRUE(em->correctWordList.empty() && em->wrongWordList.empty());
}

// The shipped word table hands its words over in row order wherever no order is asked
// for, whatever their counters: the unmastered words at the head of a floor's words and
// the learned-word list alike.
TEST_F(ExploreDriverTest, TheShippedWordTableGivesItsWordsInRowOrder) {
  ExploreManager* em = Enter(0, 3);
  ASSERT_TRUE(em && em->exploreSceneReady);
  // Gives words 1, 2 and 3 the counters 4, 3 and 2. They fall as the id rises, so a query sorted
  // by ascending counters would return 3, 2, 1 and be noticed.
  WordDb("UPDATE " + Table() + " SET learnedTimes=5-wordId, ungraspTimes=5-wordId WHERE wordId<=3");
  // Takes the first n ids but stops at the end of a shorter list, so too few words show up as a
  // failed comparison.
  auto ids = [](const std::vector<VyrWord>& words, size_t n) {
    std::vector<int> out;
    for (size_t i = 0; i < n && i < words.size(); ++i) out.push_back(words[i].wordId);
    return out;
  };
  EXPECT_EQ(ids(LearningInfo::Instance()->GetAllLearnedWords(), 3), (std::vector<int>{1, 2, 3}));
  MySQLiteHelper* db = MySQLiteHelper::Instance();
  // GetWordsInLearningOrder reads through the helper it is given, so the connection is opened
  // before the call and closed once the words are held in the vector.
  ASSERT_TRUE(db->GetConnectionWith(CommonData::dataBaseName));
  std::vector<VyrWord> floorWords = LearningInfo::GetWordsInLearningOrder(*db, Table(), 6);
  db->CloseConnection(CommonData::dataBaseName);
  EXPECT_EQ(ids(floorWords, 3), (std::vector<int>{1, 2, 3}));
}

TEST_F(ExploreDriverTest, AFailedWriteKeepsTheAnswersForTheNextWrite) {
  ExploreManager* em = Enter(0, 3);
  ASSERT_TRUE(em);
  auto word = em->FloorWord(Word(5));
  word->learnedTimes = 4;
  em->RecordWord(word, true);
  auto wrong = em->FloorWord(Word(6));
  wrong->learnedTimes = 1, wrong->ungraspTimes = 1;
  em->RecordWord(wrong, false);

  // With the table renamed, the updates have no target and the write fails. Both lists must then
  // keep their entries, or the answers would be lost.
  WordDb("ALTER TABLE " + Table() + " RENAME TO away");
  EXPECT_FALSE(em->UpdateWordDataBase());
  EXPECT_EQ(em->correctWordList.size(), 1u);
  EXPECT_EQ(em->wrongWordList.size(), 1u);

  WordDb("ALTER TABLE away RENAME TO " + Table());
  // Checked before the retry: the failed attempt left the row untouched, so the counters seen
  // afterwards come from the second write.
  EXPECT_EQ(Counters(5), "0/0/0");
  EXPECT_TRUE(em->UpdateWordDataBase());
  EXPECT_EQ(Counters(5), "4/0/0");
  EXPECT_EQ(Counters(6), "1/1/0");
  EXPECT_TRUE(em->correctWordList.empty() && em->wrongWordList.empty());
}

TEST_F(ExploreDriverTest, ASaveInExplorationWritesEveryRecordAndTheAnswers) {
  ExploreManager* em = Enter(0, 3);
  ASSERT_TRUE(em);
  // The save hint shown on entry holds game time at 0. Waiting for 1 lets it finish before the
  // files are deleted and another save is started.
  ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1; }, 5));
  const std::vector<std::string> files = {
      CommonData::gameSettingsDataFilePath(), CommonData::mapEventsRecordFilePath(),
      CommonData::playerDataFilePath(),       CommonData::miniMapRecordFilePath(),
      CommonData::currentMapEventsRecordFilePath(), CommonData::chatRecordsFilePath(),
      CommonData::currentMapWordsRecordsFilePath()};
  // Deleting the files first makes their existence afterwards proof that this save wrote them.
  for (const auto& f : files) fs::remove(f);
  player().totalGold = 4321;
  auto word = em->FloorWord(Word(9));
  word->learnedTimes = 2;
  em->RecordWord(word, true);

  bool finished = false;
  em->SaveDataInExplore([&] { finished = true; }, true);
  // The save reports its end through the callback, so frames are stepped until it has run; the
  // files are checked only after that.
  ASSERT_TRUE(StepUntil([&] { return finished; }, 5));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  for (const auto& f : files) EXPECT_TRUE(fs::exists(f)) << f;
  EXPECT_EQ(Counters(9), "2/0/0");
  auto saved = DataHandler::LoadDataToSingleModelWithPath<PlayerData>(CommonData::playerDataFilePath());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->totalGold, 4321);
}

TEST_F(ExploreDriverTest, TheStairsLeadToTheNextFloorWithTheAnswersWrittenFirst) {
  ExploreManager* em = Enter(0, 3);
  ASSERT_TRUE(em);
  // Fixes the map of level 1 beforehand, so the map index expected after the move is known.
  player().mapIndexRecord[1] = 1;
  auto word = em->FloorWord(Word(11));
  word->learnedTimes = 1;
  em->RecordWord(word, true);

  em->EnterNextLevel();
  // Checked without stepping a frame: the answers are already in the table and the level indices
  // have moved, while the floor itself is still to come.
  EXPECT_FALSE(em->exploreSceneReady);
  EXPECT_EQ(Counters(11), "1/0/0");
  EXPECT_EQ(player().currentLevelIndex, 1);
  EXPECT_EQ(player().maxUnlockLevelIndex, 1);
  ASSERT_TRUE(StepUntil([&] { return em->exploreSceneReady; }, 5));
  EXPECT_EQ(player().GetMapIndex(), 1);
  EXPECT_EQ(GameManager::Instance()->gameDataCenter->currentMapEventsRecord()->mapIndex, 1);
}

// Entered while the save hint holds game time at 0, the floor still comes.
TEST_F(ExploreDriverTest, TheReturnStairsPlaceThePlayerAtTheReturnCellEvenWithTimePaused) {
  ExploreManager* em = Enter(1, 1);
  ASSERT_TRUE(em);
  player().maxUnlockLevelIndex = 1;
  player().mapIndexRecord[0] = 3;
  engine::Time::SetTimeScale(0);
  em->EnterLevel(0, ExitType::ToLastLevel);
  // Game time stands still here, so this wait succeeds only if building the floor does not depend
  // on scaled time.
  ASSERT_TRUE(StepUntil([&] { return em->exploreSceneReady; }, 5));
  EXPECT_EQ(player().currentLevelIndex, 0);
  // Going back to level 0 must not lower the highest unlocked level.
  EXPECT_EQ(player().maxUnlockLevelIndex, 1);
  engine::Vector3 at = em->battlePlayerCtr->transform()->position();
  EXPECT_EQ(engine::Vector2(at.x, at.y), Gen()->playerReturnPos);
  ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1; }, 5));
  // The masks are down once the save hint closed: no mask covers the map.
  EXPECT_FALSE(em->expUICtr->exploreMask && em->expUICtr->exploreMask->activeSelf());
  EXPECT_FALSE(em->expUICtr->fullMask && em->expUICtr->fullMask->activeSelf());
}

TEST_F(ExploreDriverTest, AFloorWhoseLevelFileCannotBeReadSendsThePlayerHome) {
  ExploreManager* em = Enter(0, 3);
  ASSERT_TRUE(em);
  ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1; }, 5));
  // Level 1 is pointed at map 2, whose file is then overwritten with text that does not parse. The
  // failure is met during the floor change, not on the first entry.
  player().mapIndexRecord[1] = 2;
  WriteFile(CommonData::persistDataPath() + "/MapData/Level_2.json", "{ not a level");
  em->EnterLevel(1, ExitType::ToNextLevel);
  ASSERT_TRUE(StepUntil([] { return IsShown("HomeCanvas") && !ExploreManager::Instance(); }, 5));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ExploreDriverTest, LeavingForHomeDropsWhatWasNotSaved) {
  ExploreManager* em = Enter(0, 3);
  ASSERT_TRUE(em);
  ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1; }, 5));
  const int saved = player().totalGold;
  player().totalGold = saved + 999;
  auto word = em->FloorWord(Word(12));
  word->learnedTimes = 5;
  em->RecordWord(word, true);
  em->QuitExploreScene();
  // Read straight after the call: quitting puts the player's saved gold back at once, dropping the
  // 999 added above.
  EXPECT_EQ(player().totalGold, saved);
  // Word answers are the exception to the drop: quitting writes the pending lists to the word
  // table.
  EXPECT_EQ(Counters(12), "5/0/0");
  ASSERT_TRUE(StepUntil([] { return IsShown("HomeCanvas") && !ExploreManager::Instance(); }, 5));
}

// Taps on the map through the real input and camera: a walk to the cell when there is a
// path, the marker always, nothing off the map or while a mask covers it.
TEST_F(ExploreDriverTest, ATapWalksThePlayerToTheNearestCell) {
  ExploreManager* em = Enter(0, 3);
  ASSERT_TRUE(em);
  ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1; }, 5));
  NewMapGenerator* gen = Gen();
  const engine::Vector3 at = em->battlePlayerCtr->transform()->position();
  const int px = int(at.x), py = int(at.y);
  engine::Vector3 free{-1, -1, 0}, blocked{-1, -1, 0};
  for (int x = 0; x < gen->columns; ++x)
    for (int y = 0; y < gen->rows; ++y) {
      // Picks the first cell coded -1 as the blocked target and the first cell coded 1 directly
      // beside the player as the free one. A distance of 1 in x plus y keeps the walk to a single
      // step with nothing in between. The -1 coordinates mean "not found yet" and are asserted
      // away below.
      const int code = gen->mapWalkableInfoArray[x][y];
      if (code == -1 && blocked.x < 0) blocked = {float(x), float(y), 0};
      if (code == 1 && std::abs(x - px) + std::abs(y - py) == 1 && free.x < 0) free = {float(x), float(y), 0};
    }
  ASSERT_GE(free.x, 0);
  ASSERT_GE(blocked.x, 0);
  auto marker = [&] { return gen->walkTint->transform()->position(); };

  // The tap is off centre but still belongs to the cell: floor(x + 0.3 + 0.5) is x and floor(y -
  // 0.4 + 0.5) is y.
  TapWorld({free.x + 0.3f, free.y - 0.4f, 0});
  EXPECT_EQ(marker(), free);
  EXPECT_EQ(gen->walkTint->lastAnimationName(), "move_able");
  ASSERT_TRUE(StepUntil([&] { return em->battlePlayerCtr->transform()->position() == free; }, 3));
  ASSERT_TRUE(StepUntil([&] { return gen->walkTint->isCompleted(); }, 2));
  ASSERT_TRUE(gen->walkTint->currentFrame());
  EXPECT_EQ(gen->walkTint->currentFrame()->sprite, "") << "the marker stays on the cell";

  TapWorld(blocked);
  EXPECT_EQ(marker(), blocked);
  EXPECT_EQ(gen->walkTint->lastAnimationName(), "move_disable");

  // floor(x + 0.5): -0.4 is column 0, -0.6 is off the map.
  em->UserClickAt({-0.4f, free.y, 0});
  EXPECT_EQ(marker(), engine::Vector3(0, free.y, 0));
  // The row differs from the previous click as well, so an accepted click would show in the
  // marker's position.
  em->UserClickAt({-0.6f, free.y - 1, 0});
  EXPECT_EQ(marker(), engine::Vector3(0, free.y, 0));

  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "full mask" : "explore mask");
    full ? em->DisableAllInteractivity() : em->DisableExploreInteractivity();
    TapWorld(at);
    EXPECT_EQ(marker(), engine::Vector3(0, free.y, 0));
  }
  // The loop has put up both masks without lifting either, so this one call has to clear the way
  // for the next tap.
  em->EnableExploreInteractivity();
  TapWorld(at);
  EXPECT_EQ(marker(), engine::Vector3(at.x, at.y, 0));
}

// The map events hold the floor's own word objects, one per wordId, so the answer given
// through a crystal changes the object the driver records and writes, and every other
// event holding that word sees the new counters.
TEST_F(ExploreDriverTest, AnAnswerThroughAnEventChangesTheFloorsOwnWord) {
  // A small floor with known holders of words: two crystals in the player's row and one monster
  // that stays put. The file has to be written before Enter(0, 2), which loads it.
  FloorFileBuilder level(9, 5);
  level.Event("playerStart", 1, 2).Event("crystal", 4, 2).Event("crystal", 7, 2).Event("monster", 7, 4,
                                                                                       {{"canMove", "false"}});
  WriteFile(DataPath("/MapData/Level_2.json"), level.Text());
  ExploreManager* em = Enter(0, 2);
  ASSERT_TRUE(em && StepUntil([] { return engine::Time::timeScale() == 1; }, 5));
  std::vector<MapEvent*> holders;
  for (MapEvent* e : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<MapEvent>())
    if (!e->wordsArray.empty()) holders.push_back(e);
  // Monsters are taken from their own list. The expected total of 3 is two crystals plus one
  // monster, so it also shows that nothing was gathered twice.
  for (auto& m : Gen()->allMonstersInMap) holders.push_back(m.Get());
  ASSERT_EQ(holders.size(), 3u);
  std::set<int> ids;
  for (const auto& w : em->floorWordList) EXPECT_TRUE(ids.insert(w->wordId).second) << "one object per wordId";
  for (MapEvent* e : holders)
    for (const auto& w : e->wordsArray) EXPECT_EQ(w, em->FloorWord(*w)) << "the floor's own object";

  Crystal* crystal = nullptr;
  for (Crystal* c : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Crystal>())
    if (std::lround(c->transform()->position().x) == 4) crystal = c;
  ASSERT_TRUE(crystal);
  for (DiaryPaper* d : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<DiaryPaper>())
    d->gameObject()->SetActive(false);  // a page on the way would open its view
  // Holding the pointer keeps the word readable after the crystal is used up. The learned count is
  // copied as a number because the object itself is about to change.
  const std::shared_ptr<VyrWord> asked = crystal->wordsArray[0];
  const int learned = asked->learnedTimes;
  // Queues a correct answer for the word panel; it has to be in place before the tap, since the
  // walk ends in the question.
  WordPanelScript::Push(true);
  TapWorld(crystal->transform()->position());
  ASSERT_TRUE(StepUntil([&] { return crystal->isExausted; }, 5));
  ASSERT_EQ(em->correctWordList.size(), 1u);
  EXPECT_EQ(em->correctWordList[0], asked);
  EXPECT_EQ(crystal->wordsArray[0]->learnedTimes, learned + 1);
  for (MapEvent* e : holders)
    for (const auto& w : e->wordsArray)
      if (w->wordId == asked->wordId) { EXPECT_EQ(w->learnedTimes, learned + 1); }
  ASSERT_TRUE(em->UpdateWordDataBase());
  EXPECT_EQ(Counters(asked->wordId), std::to_string(learned + 1) + "/" + std::to_string(asked->ungraspTimes) + "/" +
                                         (asked->isFamiliar ? "1" : "0"));
}

}  // namespace
}  // namespace testing_support
