/*
 * Pins the screen scalers for three screen sizes, then the shipped data list, the file paths and
 * the title requirements. Scalers are compared with values worked out against a 1080 x 1920
 * preset.
 */
#include <gtest/gtest.h>

#include "foundation/CommonData.h"
#include "tests/game_harness/GameHarness.h"

using namespace Quillmere;

namespace {

class CommonDataTest : public testing_support::GameTest {};

TEST_F(CommonDataTest, ScalersFollowTheLogicalScreen) {
  struct Case { int w, h; float hw, res, presetHW, presetW, presetH; };
  // For 1125 x 2436: hw is 2436/1125 = 2.1653, presetHW is that over 1920/1080 = 1.218, presetW is
  // 1125/1080 = 1.0417 and presetH is 2436/1920 = 1.2688.
  for (const Case& c : std::vector<Case>{{1080, 1920, 1.7778f, 1, 1, 1, 1},
                                         {720, 1280, 1.7778f, 1.5f, 1.0f, 0.6667f, 0.6667f},
                                         {1125, 2436, 2.1653f, 0.7882f, 1.218f, 1.0417f, 1.2688f}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    UseScreen(c.w, c.h);
    EXPECT_NEAR(CommonData::HWScalerOfCurrentScreen(), c.hw, 1e-4);
    // This one follows the height: 1920/2436 = 0.7882, where the widths would give 0.96.
    EXPECT_NEAR(CommonData::scalerToPresetResulotion(), c.res, 1e-4);
    EXPECT_NEAR(CommonData::scalerToPresetHW(), c.presetHW, 1e-4);
    EXPECT_NEAR(CommonData::scalerToPresetW(), c.presetW, 1e-4);
    EXPECT_NEAR(CommonData::scalerToPresetH(), c.presetH, 1e-4);
  }
}

TEST_F(CommonDataTest, ShippedDataSetAndPaths) {
  const auto& entries = CommonData::originDataArr();
  ASSERT_EQ(entries.size(), 24u);
  EXPECT_EQ(entries.front().key, "BuyRecord");
  EXPECT_EQ(entries.back().key, "ApplicationInfo");
  // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
  for (const auto& e : entries) EXPECT_EQ(e.value.rfind("/Data/", 0), 0u) << e.key;
  EXPECT_EQ(CommonData::playerDataFilePath(), root_ + "/writable/Data/PlayerData.json");
  EXPECT_EQ(CommonData::dataBaseFilePath(), root_ + "/writable/Data/MyGameDB.db");
  EXPECT_EQ(CommonData::originDataPath(), root_ + "/readonly/Data");
  EXPECT_EQ(CommonData::learnTitleQualifications().size(), 6u);
  EXPECT_EQ(CommonData::learnTitleQualifications()[3].qualificationNeed,
            "背诵单词1500个\n· 连续正确背诵单词50个\n· 正确率85%以上");
}

}  // namespace
