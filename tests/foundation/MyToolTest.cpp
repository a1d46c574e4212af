/*
 * Exercises the MyTool helpers: comparing and searching grid positions, turning ids and numbers
 * into display text, mapping world points to the canvas, judging the screen ratio and building a
 * word from a database row. The cases run on the GameTest harness, whose UseScreen and Make supply
 * the screen size and scene objects that the camera and ratio cases depend on. The database case
 * creates its own table and row before reading.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "foundation/CommonData.h"
#include "foundation/MyTool.h"
#include "foundation/MySQLiteHelper.h"
#include "tests/game_harness/GameHarness.h"

using namespace Quillmere;
using engine::Vector3;

namespace {

class MyToolTest : public testing_support::GameTest {};

TEST_F(MyToolTest, GridPositionTests) {
  // Both pairs differ by 0.5 in x, yet only the first matches, so this is no plain tolerance. The
  // results fit rounding halves to the even integer: 2.5 becomes 2, but 3.5 becomes 4.
  EXPECT_TRUE(MyTool::ApproximatelySameIntPosition2D({2.5f, 0.4f, 0}, {2, 0, 0}));
  EXPECT_FALSE(MyTool::ApproximatelySameIntPosition2D({3.5f, 0, 0}, {3, 0, 0}));
  EXPECT_TRUE(MyTool::ApproximatelySamePosition2D({1.05f, 0.95f, 0}, {1, 1, 0}));
  EXPECT_FALSE(MyTool::ApproximatelySamePosition2D({1.2f, 1, 0}, {1, 1, 0}));

  Vector3 o{1, 1, 0};
  // With no candidates the origin itself comes back.
  EXPECT_EQ(MyTool::FindNearestPos(o, {}), o);
  EXPECT_EQ(MyTool::FindNearestPosIndex(o, {o}), 0);
  // The origin's own entry is passed over despite its distance of 0. The other two are both 2
  // away, and the earlier one wins.
  EXPECT_EQ(MyTool::FindNearestPos(o, {o, {3, 1, 0}, {1, 3, 0}}), (Vector3{3, 1, 0}));
  // The index counts the skipped entry too: (1, 2) is 1 away and stands at index 2.
  EXPECT_EQ(MyTool::FindNearestPosIndex(o, {o, {3, 1, 0}, {1, 2, 0}}), 2);
}

TEST_F(MyToolTest, NameAndTextTables) {
  struct Case { std::string got, want; };
  // Exactly 1 prints as a plain number, while 0.999 is a percentage rounded to 100%. Ids in the
  // gap between the monster ranges (50) or past an end (111, 28, 13) give an empty string.
  for (const Case& c : std::vector<Case>{
           {MyTool::GetPropertyValueString(1), "1"},
           {MyTool::GetPropertyValueString(0.999f), "100%"},
           {MyTool::GetPropertyValueString(0.25f), "25%"},
           {MyTool::GetPropertyValueString(12.5f), "12"},
           {MyTool::GetMonsterName(0), ""},
           {MyTool::GetMonsterName(50), ""},
           {MyTool::GetMonsterName(1), "01_skeleton"},
           {MyTool::GetMonsterName(101), "01_boss_magic_armor"},
           {MyTool::GetMonsterName(110), "10_boss_dragon"},
           {MyTool::GetMonsterName(111), ""},
           {MyTool::GetMonsterUIName(27), "27_cyclops_UI"},
           {MyTool::GetMonsterUIName(28), ""},
           {MyTool::NumberToChinese(0), ""},
           {MyTool::NumberToChinese(-3), ""},
           {MyTool::NumberToChinese(21), ""},
           {MyTool::NumberToChinese(20), "二十"},
           {MyTool::GetNpcName(0), "wiseman"},
           {MyTool::GetNpcName(13), ""},
           {MyTool::GetPropertyName(PropertyType::CritHurtScaler), "暴击倍率"},
           {MyTool::GetPropertyName(PropertyType::Health), ""},
       }) {
    EXPECT_EQ(c.got, c.want);
  }
}

TEST_F(MyToolTest, CanvasPointsAreScreenPointsOnTheReferenceCanvas) {
  // The canvas is 1.5 times this screen, so a result left in screen pixels would fail.
  UseScreen(720, 1280);
  engine::GameObject* cam = Make("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  cam->transform()->SetPosition({0, 0, -10});
  // The camera's centre is the screen's centre, (360, 640), which is (540, 960) on the canvas.
  Vector3 p = MyTool::ToPointInCanvas({0, 0, 2});
  EXPECT_NEAR(p.x, 540, 1e-3);
  EXPECT_NEAR(p.y, 960, 1e-3);
  // The depth is passed through, neither projected nor scaled.
  EXPECT_EQ(p.z, 2);
}

TEST_F(MyToolTest, IphoneXCountsWholeRatios) {
  // The ratio's fraction is dropped before comparing, so even 2.9 is not above 2.
  for (auto [w, h, want] : std::vector<std::tuple<int, int, bool>>{{1125, 2436, false}, {1000, 2900, false}, {1000, 3000, true}}) {
    UseScreen(w, h);
    EXPECT_EQ(MyTool::isIphoneX(), want) << w << "x" << h;
  }
}

TEST_F(MyToolTest, WordRowReaderTreatsOnlyOneAsFamiliar) {
  MySQLiteHelper* db = MySQLiteHelper::Instance();
  ASSERT_TRUE(db->CreateDatabase(CommonData::dataBaseName));
  db->ExecuteQuery("CREATE TABLE SIMPLE(wordId INTEGER, spell TEXT, phoneticSymbol TEXT, explaination TEXT, sentenceEN TEXT, "
                   "sentenceCH TEXT, pronounciationURL TEXT, wordLength INTEGER, learnedTimes INTEGER, ungraspTimes INTEGER, "
                   "isFamiliar INTEGER, backupProuounciationURL TEXT)");
  // isFamiliar is stored as 2, so a reader that took every non-zero value as true would fail
  // below.
  db->InsertValues("SIMPLE", {int64_t{3}, "able", "/ˈeɪbl/", "adj. 能够的", "I am able.", "我能。", "a.mp3", int64_t{4},
                              int64_t{2}, int64_t{1}, int64_t{2}, "b.mp3"});
  SqliteReader* r = db->ReadFullTable("SIMPLE");
  // The null check comes first, so Read() is not called on a missing reader.
  ASSERT_TRUE(r && r->Read());
  VyrWord w = MyTool::GetWordFromReader(*r);
  EXPECT_EQ(w.ToString(), "[LearnWord]---able:adj. 能够的");
  EXPECT_EQ(w.wordLength, 4);
  EXPECT_EQ(w.learnedTimes, 2);
  EXPECT_FALSE(w.isFamiliar);
  EXPECT_EQ(w.backupProuounciationURL, "b.mp3");
}

}  // namespace
