/*
 * Runs MySQLiteHelper against a real database file holding one small table, covering connections,
 * conditions, bound values, readers, transactions, random order and column checks. The helper
 * works on one current connection: GetConnectionWith sets it, a failed statement drops it, and
 * queries after that find nothing until the next connect. Readers belong to that same state, since
 * a new query closes the one before. Tests that break or close the connection therefore reconnect
 * before they count rows.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/core/Random.h"
#include "foundation/CommonData.h"
#include "foundation/MySQLiteHelper.h"
#include "tests/game_harness/GameHarness.h"

using namespace Quillmere;
namespace fs = std::filesystem;

namespace {

// Gives the copying routine a component to run on.
class RoutineOwner : public engine::Component {
  ENGINE_COMPONENT(RoutineOwner)
};

class MySQLiteHelperTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    db = MySQLiteHelper::Instance();
    ASSERT_TRUE(db->CreateDatabase(CommonData::dataBaseName));
    ASSERT_TRUE(db->CreateTable("SIMPLE", {"wordId", "spell", "wordLength", "learnedTimes", "ungraspTimes", "isFamiliar"},
                                {"PRIMARY KEY", "", "", "", "", ""},
                                {"INTEGER", "TEXT", "INTEGER", "INTEGER", "INTEGER", "INTEGER"}));
    // Rows 0 to 4 are spelled w0 to w4; learnedTimes is 1 for rows 1 and 3, and isFamiliar is 1
    // for row 4 alone. The counts expected below follow from this.
    for (int i = 0; i < 5; ++i)
      db->InsertValues("SIMPLE", {int64_t{i}, "w" + std::to_string(i), int64_t{2}, int64_t{i % 2}, int64_t{0}, int64_t{i == 4}});
  }
  MySQLiteHelper* db = nullptr;
};

TEST_F(MySQLiteHelperTest, ConnectionsAreCachedByExactName) {
  EXPECT_EQ(MySQLiteHelper::Instance(), db);
  SqliteConnection* first = db->GetConnectionWith(CommonData::dataBaseName);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(db->GetConnectionWith(CommonData::dataBaseName), first);
  EXPECT_TRUE(engine::Log::CapturedContains("连接到已有数据库"));
  // Closing first empties the cache entry, so the next lookups have to go by name to the file; the
  // wrong letter case finds none.
  db->CloseConnection(CommonData::dataBaseName);
  EXPECT_EQ(db->GetConnectionWith("mygamedb.db"), nullptr);
  EXPECT_TRUE(engine::Log::CapturedContains("未找到指定名称的数据库"));
  EXPECT_NE(db->GetConnectionWith(CommonData::dataBaseName), nullptr);
  db->CloseConnection("never-opened.db");  // does nothing
}

TEST_F(MySQLiteHelperTest, ConditionsAreJoinedWithTheirLinkWord) {
  std::vector<SqlValue> values;
  // The flag picks the link word: false joins with OR, true with AND. The two trailing spaces are
  // part of the expected text.
  EXPECT_EQ(MySQLiteHelper::BuildConditions({"learnedTimes>0", "isFamiliar=0"}, false, values),
            " WHERE learnedTimes>0 OR isFamiliar=0  ");
  EXPECT_EQ(MySQLiteHelper::BuildConditions({}, true, values), "");
  // Rows 1 and 3 meet the first condition and row 4 the second, which makes 3 with OR.
  EXPECT_EQ(db->GetItemCountOfTable("SIMPLE", {"learnedTimes>0", "isFamiliar=1"}, false), 3);
  EXPECT_EQ(db->m_command(), "SELECT COUNT(*) FROM SIMPLE WHERE learnedTimes>0 OR isFamiliar=1  ");
  // A condition can carry its own values for its question marks. With AND, rows 1 and 3 remain.
  EXPECT_EQ(db->GetItemCountOfTable("SIMPLE", {{"learnedTimes=?", {int64_t{1}}}, "isFamiliar=0"}, true), 2);
  EXPECT_EQ(db->GetItemCountOfTable("SIMPLE"), 5);
}

TEST_F(MySQLiteHelperTest, ValuesAreBoundNeverSpliced) {
  const std::string tricky = "o'clock'); DROP TABLE SIMPLE; --";
  // Pasted into the statement, the quote in this text would end the literal early; as a bound
  // value it is stored and found again unchanged.
  db->UpdateValues("SIMPLE", {"spell"}, {tricky}, {{"wordId=?", {int64_t{1}}}}, true);
  SqliteReader* r = db->ReadSpecificRowsOfTable("SIMPLE", "spell", {{"spell=?", {tricky}}}, true);
  ASSERT_TRUE(r && r->Read());
  EXPECT_EQ(r->GetString(0), tricky);
  EXPECT_TRUE(db->CheckTableExist("SIMPLE"));
  // A table name cannot be a bound parameter in SQLite, so a name like this one has to be refused,
  // and the call returns null.
  EXPECT_EQ(db->ReadFullTable("SIMPLE; DROP TABLE SIMPLE"), nullptr);
  EXPECT_TRUE(db->CheckTableExist("SIMPLE"));
}

TEST_F(MySQLiteHelperTest, MismatchedUpdateChangesNothing) {
  // Two columns but one value: the call gives null and a log line, and the count below shows that
  // no row took the 9.
  EXPECT_EQ(db->UpdateValues("SIMPLE", {"learnedTimes", "ungraspTimes"}, {int64_t{9}}, {}, true), nullptr);
  EXPECT_TRUE(engine::Log::CapturedContains("字段数量和赋值数量不匹配"));
  EXPECT_EQ(db->GetItemCountOfTable("SIMPLE", {"learnedTimes=9"}), 0);
}

TEST_F(MySQLiteHelperTest, ANewQueryClosesThePreviousReaderAndFailuresReturnNull) {
  SqliteReader* first = db->ReadFullTable("SIMPLE");
  ASSERT_TRUE(first && first->Read());
  // From here on first must not be read, because this query closes it.
  SqliteReader* second = db->ReadFullTable("SIMPLE");
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->Read());

  EXPECT_EQ(db->ExecuteQuery("SELECT nothing FROM nowhere"), nullptr);
  EXPECT_EQ(db->m_connection(), nullptr);
  // A count of 0 can thus mean a lost connection as well as an empty table; after reconnecting,
  // the 5 rows are back.
  EXPECT_EQ(db->GetItemCountOfTable("SIMPLE"), 0);  // no connection until the next connect
  EXPECT_NE(db->GetConnectionWith(CommonData::dataBaseName), nullptr);
  EXPECT_EQ(db->GetItemCountOfTable("SIMPLE"), 5);
}

TEST_F(MySQLiteHelperTest, AbandonedTransactionLeavesTheFileUnchanged) {
  db->BeginTransaction();
  db->UpdateValues("SIMPLE", {"learnedTimes"}, {int64_t{7}}, {}, true);
  // Closing with the transaction still open discards the update, so no row holds 7 afterwards.
  db->CloseConnection(CommonData::dataBaseName);
  ASSERT_NE(db->GetConnectionWith(CommonData::dataBaseName), nullptr);
  EXPECT_EQ(db->GetItemCountOfTable("SIMPLE", {"learnedTimes=7"}), 0);

  // A failing statement abandons the transaction: the end reports no commit.
  ASSERT_TRUE(db->BeginTransaction());
  db->UpdateValues("SIMPLE", {"learnedTimes"}, {int64_t{9}}, {}, true);
  // The first update worked, but this failure undoes it along with the transaction and drops the
  // connection, hence the reconnect before counting.
  db->UpdateValues("SIMPLE", {"noSuchColumn"}, {int64_t{1}}, {}, true);
  EXPECT_FALSE(db->EndTransaction());
  ASSERT_NE(db->GetConnectionWith(CommonData::dataBaseName), nullptr);
  EXPECT_EQ(db->GetItemCountOfTable("SIMPLE", {"learnedTimes=9"}), 0);

  ASSERT_TRUE(db->BeginTransaction());
  db->UpdateValues("SIMPLE", {"learnedTimes"}, {int64_t{7}}, {}, true);
  EXPECT_TRUE(db->EndTransaction());
  EXPECT_FALSE(db->EndTransaction());  // nothing left to commit
  // The update had no conditions, so the commit changed all 5 rows.
  EXPECT_EQ(db->GetItemCountOfTable("SIMPLE", {"learnedTimes=7"}), 5);
}

TEST_F(MySQLiteHelperTest, RandomPicksFollowTheGameRandomSource) {
  auto pick = [&] {
    // Both picks start from the same seed. An order drawn from SQLite's own generator would agree
    // by chance in 1 of 60 cases, as 3 of 5 rows can be drawn in 5 * 4 * 3 orders.
    engine::Random::SetSource(std::make_unique<engine::SeededRandom>(42));
    std::string order;
    // The ordering and the limit travel inside the condition text, and the two values fill the
    // question marks from left to right: length 2, then 3 rows.
    SqliteReader* r = db->ReadSpecificRowsOfTable("SIMPLE", "spell", {{"wordLength=? ORDER BY RANDOM() LIMIT ?", {int64_t{2}, int64_t{3}}}}, true);
    while (r && r->Read()) order += r->GetString(0);
    return order;
  };
  std::string a = pick();
  // Three spellings of two characters each.
  EXPECT_EQ(a.size(), 6u);
  EXPECT_EQ(pick(), a);
}

TEST_F(MySQLiteHelperTest, ColumnNameCheckReportsTheFirstDifference) {
  db->CheckFiledNames("SIMPLE", {"wordId", "spell"});
  EXPECT_TRUE(engine::Log::CapturedContains("字段数量不一致table:6data:2"));
  // The number of names now matches, so names are compared by position. They differ at the second
  // and the fifth, and the check stops after logging the second.
  db->CheckFiledNames("SIMPLE", {"wordId", "word", "wordLength", "learnedTimes", "x", "isFamiliar"});
  EXPECT_TRUE(engine::Log::CapturedContains("字段名称不一致/spell/word/"));
  EXPECT_FALSE(engine::Log::CapturedContains("/ungraspTimes/x/"));
}

TEST_F(MySQLiteHelperTest, CopyingDatabaseFilesEndsAtOnceOffThePhones) {
  // The file exists and fits the pattern, so its absence from the writable folder shows that
  // nothing was copied.
  WriteFile(root_ + "/readonly/Data/Extra.db", "shipped");
  engine::RoutineHandle copy =
      engine::StartRoutine(Make("Runner")->AddComponent<RoutineOwner>(), db->PersistDatabases("*.db", true));
  // Checked before any frame has run: the routine ended within StartRoutine itself.
  EXPECT_FALSE(copy.IsRunning());
  Step();
  EXPECT_FALSE(fs::exists(root_ + "/writable/Data/Extra.db"));
}

}  // namespace
