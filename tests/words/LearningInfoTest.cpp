/*
 * Checks the counts and word lists that LearningInfo reads from SQLite word tables, and the order
 * in which it deals out words to learn. The first fixture makes a small MEDIUM table and closes
 * the connection, so the counts have to open their own. The second fills a SIMPLE table from rows
 * of four numbers and leaves the connection open for GetWordsInLearningOrder, which gets its table
 * by name. The instance methods instead take the list from the settings of GameManager, which both
 * fixtures therefore create first.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/MySQLiteHelper.h"
#include "tests/game_harness/GameHarness.h"
#include "words/LearningInfo.h"

using namespace Quillmere;

namespace {

class LearningInfoTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Make("GameManager")->AddComponent<GameManager>();
    MySQLiteHelper* db = MySQLiteHelper::Instance();
    ASSERT_TRUE(db->CreateDatabase(CommonData::dataBaseName));
    // MEDIUM alone is made, with just the columns the counts need; SIMPLE stays missing for the
    // test of zero counts.
    ASSERT_TRUE(db->CreateTable("MEDIUM", {"wordId", "learnedTimes", "ungraspTimes"}, {"PRIMARY KEY", "", ""},
                                {"INTEGER", "INTEGER", "INTEGER"}));
    // learned 3 of 4, two of them with a wrong mark
    for (auto [id, learned, ungrasp] : std::vector<std::tuple<int, int, int>>{{1, 0, 0}, {2, 1, 0}, {3, 2, 1}, {4, 3, 3}})
      db->InsertValues("MEDIUM", {int64_t{id}, int64_t{learned}, int64_t{ungrasp}});
    db->CloseConnection(CommonData::dataBaseName);
  }
  static void UseWordType(WordType type) { GameManager::Instance()->gameDataCenter->gameSettings().wordType = type; }
};

TEST_F(LearningInfoTest, TheTableFollowsTheWordListOfTheSettings) {
  struct Case {
    WordType type;
    const char* table;
  };
  for (Case c : std::vector<Case>{{WordType::Simple, "SIMPLE"},
                                  {WordType::Medium, "MEDIUM"},
                                  {WordType::Master, "MASTER"},
                                  {static_cast<WordType>(7), ""}}) {
    SCOPED_TRACE(c.table);
    UseWordType(c.type);
    EXPECT_EQ(LearningInfo::Instance()->currentWordType(), c.type);
    EXPECT_EQ(LearningInfo::Instance()->GetCurrentLearningWordsTabelName(), c.table);
  }
}

TEST_F(LearningInfoTest, CountsReadTheCurrentTableAndAreZeroWithoutIt) {
  UseWordType(WordType::Medium);
  // learnedTimes is above 0 in words 2, 3 and 4, ungraspTimes in words 3 and 4.
  EXPECT_EQ(LearningInfo::Instance()->learnedWordCount(), 3);
  EXPECT_EQ(LearningInfo::Instance()->ungraspedWordCount(), 2);
  EXPECT_EQ(MySQLiteHelper::Instance()->m_connection(), nullptr);  // closed again

  // Two ways to have no table: SIMPLE is a known list without a table here, and 7 is none of the
  // named lists. Both must end in 0 and not in an error.
  for (WordType missing : {WordType::Simple, static_cast<WordType>(7)}) {
    UseWordType(missing);
    EXPECT_EQ(LearningInfo::Instance()->learnedWordCount(), 0);
    EXPECT_EQ(LearningInfo::Instance()->ungraspedWordCount(), 0);
  }
}

}  // namespace

namespace {

// A word table with the twelve columns of a word row; rows are (wordId, learnedTimes,
// ungraspTimes, isFamiliar), spelled "w<id>".
class LearningOrderTest : public testing_support::GameTest {
 protected:
  struct Row {
    int id, learned, ungrasp, familiar;
  };
  void SetUp() override {
    GameTest::SetUp();
    Make("GameManager")->AddComponent<GameManager>();
    GameManager::Instance()->gameDataCenter->gameSettings().wordType = WordType::Simple;
  }
  // Leaves the connection open and returns the helper; the caller closes it, and drops the table
  // before filling it again.
  MySQLiteHelper* Table(const std::vector<Row>& rows) {
    MySQLiteHelper* db = MySQLiteHelper::Instance();
    EXPECT_TRUE(db->CreateDatabase(CommonData::dataBaseName));
    db->CreateTable("SIMPLE",
                    {"wordId", "spell", "phoneticSymbol", "explaination", "sentenceEN", "sentenceCH", "pronounciationURL",
                     "wordLength", "learnedTimes", "ungraspTimes", "isFamiliar", "backupProuounciationURL"},
                    {"PRIMARY KEY", "", "", "", "", "", "", "", "", "", "", ""},
                    {"INTEGER", "TEXT", "TEXT", "TEXT", "TEXT", "TEXT", "TEXT", "INTEGER", "INTEGER", "INTEGER", "INTEGER",
                     "TEXT"});
    for (const Row& r : rows)
      db->InsertValues("SIMPLE", {int64_t{r.id}, "w" + std::to_string(r.id), "", "", "", "", "", int64_t{2},
                                  int64_t{r.learned}, int64_t{r.ungrasp}, int64_t{r.familiar}, ""});
    return db;
  }
  static std::vector<int> Ids(const std::vector<VyrWord>& words) {
    std::vector<int> ids;
    for (const VyrWord& w : words) ids.push_back(w.wordId);
    return ids;
  }
  static int Count(MySQLiteHelper* db, const char* condition) {
    return static_cast<int>(db->GetItemCountOfTable("SIMPLE", {condition}, true));
  }
};

// A word is unmastered when it has been learned and ungraspTimes has caught up with learnedTimes:
// (3, 3) is, (2, 1) is not, and neither is (0, 0). The other slots are drawn from the rows with
// the lowest learnedTimes, here called a tier.
TEST_F(LearningOrderTest, UnmasteredWordsComeFirstThenTheLowestTierRaisedWhenShort) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
    int n;
    std::vector<int> first;  // the unmastered words, in row order
    int randomTier;          // learnedTimes of every random word
    int tierZeroAfter;       // rows left at learnedTimes 0 in the table
  };
  // In the third case words 1 and 11 take two of ten slots and eight are left. Tier 0 has five
  // rows, too few, so 2, 3, 5, 7 and 9 are raised to 1 and join rows such as 6 and 8, at least ten
  // in all. In the last case two slots are left for exactly two rows, so nothing is written. The
  // -1 in the second case is not compared, as no slot is left for a random word.
  std::vector<Case> cases = {
      {"a fresh table: n random words of tier 0, no raise",
       {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}}, 4, {}, 0, 5},
      {"as many unmastered words as asked: the first n in row order",
       {{1, 0, 0, 0}, {2, 3, 3, 0}, {3, 2, 1, 0}, {4, 1, 1, 0}, {5, 2, 2, 1}}, 2, {2, 4}, -1, 1},
      {"the lowest tier short: raised and written, the random part from the merged tier",
       {{1, 2, 2, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 1, 0, 1}, {5, 0, 0, 0}, {6, 1, 0, 0}, {7, 0, 0, 0},
        {8, 1, 0, 0}, {9, 0, 0, 0}, {10, 1, 0, 0}, {11, 3, 3, 0}, {12, 1, 0, 0}, {13, 1, 0, 0}},
       10, {1, 11}, 1, 0},
      {"a tier exactly as large as the rest: no raise",
       {{1, 2, 2, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 1, 0, 0}}, 3, {1}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MySQLiteHelper* db = Table(c.rows);
    std::vector<VyrWord> words = LearningInfo::GetWordsInLearningOrder(*db, "SIMPLE", c.n);
    ASSERT_EQ(static_cast<int>(words.size()), c.n);
    std::vector<int> ids = Ids(words);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + c.first.size()), c.first);
    std::set<int> randomIds;
    for (size_t i = c.first.size(); i < words.size(); ++i) {
      EXPECT_EQ(words[i].learnedTimes, c.randomTier) << "slot " << i;
      randomIds.insert(words[i].wordId);
    }
    EXPECT_EQ(randomIds.size(), words.size() - c.first.size()) << "random words are different rows";
    EXPECT_EQ(Count(db, "learnedTimes=0"), c.tierZeroAfter);
    db->DeleteTable("SIMPLE");
    db->CloseConnection(CommonData::dataBaseName);
  }
}

// Word 1 is unmastered in the lowest tier: the raise lifts its learnedTimes above its
// ungraspTimes, so it no longer heads the words, and comes back only as a random draw.
TEST_F(LearningOrderTest, ARaiseThatMastersAWordLeavesItOutOfTheUnmasteredHead) {
  // Tier 1 holds words 1 and 3, too few for the open slots, and is raised to 2: word 1 becomes (2,
  // 1) and word 3 becomes (2, 0).
  MySQLiteHelper* db = Table({{1, 1, 1, 0}, {2, 2, 2, 0}, {3, 1, 0, 0}, {4, 3, 0, 0}});
  std::vector<VyrWord> words = LearningInfo::GetWordsInLearningOrder(*db, "SIMPLE", 5);
  ASSERT_EQ(words.size(), 5u);
  EXPECT_EQ(words[0].wordId, 2);
  // The draw does not leave out the head, so word 2 appears both there and among the random words
  // of tier 2. Word 4 stays out at learnedTimes 3: the call raises one tier and does not go on to
  // the next.
  EXPECT_EQ((std::set<int>{words[1].wordId, words[2].wordId, words[3].wordId}), (std::set<int>{1, 2, 3}));
  EXPECT_EQ(words[4].wordId, 0) << "the raised tier holds only three words";
  EXPECT_EQ(Count(db, "learnedTimes=1"), 0);
  db->CloseConnection(CommonData::dataBaseName);
}

TEST_F(LearningOrderTest, TooFewWordsLeaveTheLastSlotsEmpty) {
  MySQLiteHelper* db = Table({});
  // Slots without a word hold a record with id 0, and the list keeps the length asked for.
  EXPECT_EQ(Ids(LearningInfo::GetWordsInLearningOrder(*db, "SIMPLE", 3)), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Ids(LearningInfo::GetWordsInLearningOrder(*db, "MEDIUM", 2)), (std::vector<int>{0, 0})) << "no table";
  db->InsertValues("SIMPLE", {int64_t{7}, "w7", "", "", "", "", "", int64_t{2}, int64_t{0}, int64_t{0}, int64_t{0}, ""});
  std::vector<VyrWord> words = LearningInfo::GetWordsInLearningOrder(*db, "SIMPLE", 3);
  EXPECT_EQ(Ids(words), (std::vector<int>{7, 0, 0}));
  EXPECT_TRUE(words[1].spell.empty());
  db->CloseConnection(CommonData::dataBaseName);
}

TEST_F(LearningOrderTest, WordListsReadTheirConditionsInRowOrder) {
  Table({{1, 0, 0, 0}, {2, 2, 1, 1}, {3, 1, 1, 0}, {4, 3, 0, 1}, {5, 0, 0, 1}});
  MySQLiteHelper::Instance()->CloseConnection(CommonData::dataBaseName);
  LearningInfo* info = LearningInfo::Instance();
  EXPECT_EQ(info->totalWordCount(), 5);
  // Word 5 is marked familiar but has learnedTimes 0, so it is in none of the lists. Word 2, at
  // (2, 1), is in both the grasped and the ungrasped list: its learnedTimes is ahead, yet it has a
  // wrong mark.
  EXPECT_EQ(Ids(info->GetAllLearnedWords()), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(Ids(info->GetAllGraspedWord()), (std::vector<int>{2, 4}));
  EXPECT_EQ(Ids(info->GetAllFamiliarWord()), (std::vector<int>{2, 4}));
  EXPECT_EQ(Ids(info->GetAllUnfamiliarWord()), (std::vector<int>{3}));
  EXPECT_EQ(Ids(info->GetAllUngraspedWords()), (std::vector<int>{2, 3}));
}

}  // namespace
