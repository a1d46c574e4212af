/*
 * Checks which floors hold a boss, a wise man or a diary page, how Count draws from its range, and
 * the argument order of the level data constructor.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/VyrGameLevelData.h"
#include "tests/game_harness/GameHarness.h"

using namespace Quillmere;

namespace {

using LevelContentTest = testing_support::GameTest;

TEST_F(LevelContentTest, FloorPredicates) {
  const std::vector<int> bosses = {4, 9, 14, 19, 24, 29, 34, 39, 44, 49};
  const std::vector<int> wiseMan = {0, 2, 4, 6, 9, 12, 14, 17, 19, 21, 24, 26, 29, 31, 34, 37, 39, 42, 44, 47, 49, 50};
  auto in = [](const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); };
  // Starts one below floor 0 and goes past 50, so out-of-range floors must answer false too. Boss
  // floor 49 has no diary page, since pages stop below 45.
  for (int floor = -1; floor <= 51; ++floor) {
    SCOPED_TRACE(floor);
    EXPECT_EQ(VyrGameLevelData::IsBossLevel(floor), in(bosses, floor));
    EXPECT_EQ(VyrGameLevelData::HasWiseMan(floor), in(wiseMan, floor));
    EXPECT_EQ(VyrGameLevelData::HasDiaryPaper(floor), floor == 0 || (in(bosses, floor) && floor < 45));
  }
}

TEST_F(LevelContentTest, CountDrawsBothEnds) {
  EXPECT_EQ(Count(3, 3).GetAValueWithinRange(), 3);
  // With the maximum below the minimum, the minimum is returned.
  EXPECT_EQ(Count(5, 2).GetAValueWithinRange(), 5);
  std::map<int, int> seen;
  for (int i = 0; i < 3000; ++i) ++seen[Count(0, 2).GetAValueWithinRange()];
  ASSERT_EQ(seen.size(), 3u);
  for (auto [value, times] : seen) {
    SCOPED_TRACE(value);
    // About 1000 of 3000 draws are expected per value; the standard deviation is near 26, so these
    // limits rarely fail by chance.
    EXPECT_GT(times, 850);
    EXPECT_LT(times, 1150);
  }
}

TEST_F(LevelContentTest, ConstructorTakesTheGoldRangeBeforeTheMonsterBook) {
  VyrGameLevelData d(4, {301}, {302}, {303}, {5, 5, 7}, 101, Count(10, 20), {5, 7});
  EXPECT_EQ(d.goldAmountRange.maximum, 20);
  EXPECT_EQ(d.monsterIdsOfCurrentLevel, (std::vector<int>{5, 7}));
}

}  // namespace
