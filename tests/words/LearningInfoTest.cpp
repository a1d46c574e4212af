#include <gtest/gtest.h>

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
  EXPECT_EQ(LearningInfo::Instance()->learnedWordCount(), 3);
  EXPECT_EQ(LearningInfo::Instance()->ungraspedWordCount(), 2);
  EXPECT_EQ(MySQLiteHelper::Instance()->m_connection(), nullptr);  // closed again

  for (WordType missing : {WordType::Simple, static_cast<WordType>(7)}) {
    UseWordType(missing);
    EXPECT_EQ(LearningInfo::Instance()->learnedWordCount(), 0);
    EXPECT_EQ(LearningInfo::Instance()->ungraspedWordCount(), 0);
  }
}

}  // namespace
