/*
 * Checks the summary a run leaves behind, its score, grade, deepest floor and length in days,
 * together with the date text the length is computed from. Tests that depend on today's date first
 * fix the platform clock through the fixture, since both the summary and the date parser's
 * fallback read it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "model/PlayRecord.h"
#include "model/ShortDate.h"
#include "tests/game_harness/GameHarness.h"

using namespace Quillmere;

namespace {

class PlayRecordTest : public testing_support::GameTest {
 protected:
  void SetNow(int y, int m, int d, int hour) {
    // The lambda keeps its own copy of the time, so it stays valid after this method returns.
    engine::DateTime now{y, m, d, hour, 0, 0, 0};
    engine().platform().SetClockSource([now] { return now; });
  }
};

TEST_F(PlayRecordTest, ScoreAndGradeAtTheBoundaries) {
  struct Case { int monsters, words, right, percent, point; const char* grade; };
  // Points are monsters * 0.3 plus words * percent * percent / 10000, fractions cut. For 300
  // monsters and 720 of 800 words right: 90 + 800 * 90 * 90 / 10000 = 90 + 648 = 738. Zero words
  // give 0 percent. The grades start at 100 (E), 300 (D), 550 (C), 850 (B), 1250 (A), 1700 (S),
  // 2200 (SS) and 2750 (SSS).
  const std::vector<Case> cases = {
      {40, 120, 90, 75, 79, "F"},         {300, 800, 720, 90, 738, "C"},   {1000, 3000, 2900, 96, 3064, "SSS"},
      {333, 0, 0, 0, 99, "F"},            {334, 0, 0, 0, 100, "E"},        // 333 x 0.3f is 99.9, cut
      {0, 300, 300, 100, 300, "D"},       {0, 299, 299, 100, 299, "E"},    {0, 550, 550, 100, 550, "C"},
      {0, 849, 849, 100, 849, "C"},       {0, 850, 850, 100, 850, "B"},    {0, 1249, 1249, 100, 1249, "B"},
      {0, 1250, 1250, 100, 1250, "A"},    {0, 1700, 1700, 100, 1700, "S"}, {0, 2199, 2199, 100, 2199, "S"},
      {0, 2200, 2200, 100, 2200, "SS"},   {0, 2749, 2749, 100, 2749, "SS"}, {0, 2750, 2750, 100, 2750, "SSS"},
      {0, 3, 2, 66, 1, "F"},              // 2 x 100 / 3 cut to 66; 3 x 66 x 66 / 10000 cut to 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.monsters << " monsters, " << c.words << " words, " << c.right << " right");
    PlayRecord r;
    r.SetRunSummary(10, ShortDate::TodayString(), c.monsters, c.words, c.right);
    EXPECT_EQ(r.learnCorrectPercentageX100, c.percent);
    EXPECT_EQ(r.evaluatePoint, c.point);
    EXPECT_EQ(r.evaluateString, c.grade);
  }
}

TEST_F(PlayRecordTest, DeepestFloorAndDaysOfTheRun) {
  SetNow(2024, 3, 1, 15);
  struct Case { int maxUnlock; std::string start; int level, days; };
  // The unlocked index counts from 0, so the floor is index + 1, at most 50. Days are whole days
  // since midnight of the start date, plus 1. A start on 5 March is 81 hours ahead of the clock,
  // cut to -3 days, which gives -2.
  const std::vector<Case> cases = {
      {0, "2024-03-01", 1, 1},   {49, "2024-02-28", 50, 3},  // leap year: 28, 29, 1
      {50, "2023-03-01", 50, 367}, {20, "not a date", 21, 1}, // unreadable counts as today
      {20, "", 21, 1},           {20, "2024-03-02", 21, 1},   // tomorrow: -9 h cut to 0 days
      {20, "2024-03-05", 21, -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    PlayRecord r;
    r.SetRunSummary(c.maxUnlock, c.start, 0, 0, 0);
    EXPECT_EQ(r.maxExploreLevel, c.level);
    EXPECT_EQ(r.totalExploreDays, c.days);
  }
}

TEST_F(PlayRecordTest, ShortDateFormatAndParser) {
  SetNow(2025, 7, 9, 8);
  EXPECT_EQ(ShortDate::TodayString(), "2025-07-09");
  struct Case { std::string text; bool parses; engine::Date date; };
  // Month and day may have one digit, but the year needs four, and the date must exist in the
  // calendar.
  const std::vector<Case> cases = {
      {"2025-07-09", true, {2025, 7, 9}}, {"2024-2-29", true, {2024, 2, 29}}, {"2023-2-29", false, {}},
      {"2024-13-01", false, {}},          {"2024-00-10", false, {}},          {"24-1-1", false, {}},
      {"2024/1/1", false, {}},            {"2024-1-1x", false, {}},           {"2024-1-", false, {}},
      {"", false, {}},                    {"2024-+1-1", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = ShortDate::Parse(c.text);
    // Stops the test on a mismatch, so the optional is not dereferenced while empty.
    ASSERT_EQ(parsed.has_value(), c.parses);
    engine::Date expected = c.parses ? c.date : engine::Date{2025, 7, 9};
    if (c.parses) {
      EXPECT_EQ(*parsed, c.date);
    }
    EXPECT_EQ(ShortDate::ParseOrToday(c.text), expected);
  }
}

}  // namespace
