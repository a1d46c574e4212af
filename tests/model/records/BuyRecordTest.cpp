#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "foundation/StaticReset.h"
#include "foundation/StringEncryption.h"
#include "model/BuyRecord.h"
#include "tests/game_harness/GameHarness.h"

using namespace Quillmere;
namespace fs = std::filesystem;

namespace {

class BuyRecordTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::DateTime now{2024, 5, 6, 7, 8, 9, 1714979289};
    engine().platform().SetClockSource([now] { return now; });
  }
  void TearDown() override {
    StringEncryption::Reset();
    GameTest::TearDown();
  }
  std::string File() { return root_ + "/writable/Data/BuyRecord.json"; }
};

TEST_F(BuyRecordTest, EachAdvertKeySetsItsUnlockAndEveryKeySaves) {
  struct Case { const char* key; bool bag2, bag3, slot; };
  const std::vector<Case> cases = {
      {"ad_reward_bag_2", true, false, false},
      {"ad_reward_bag_3", false, true, false},
      {"ad_reward_equipment_slot", false, false, true},
      {"ad_reward_gold", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ResetAllStatics();
    fs::remove(File());
    BuyRecord::PurchaseSuccess(c.key);
    EXPECT_EQ(ReadFile(File()), std::string(R"({"bag_2_unlocked":)") + (c.bag2 ? "true" : "false") +
                                    R"(,"bag_3_unlocked":)" + (c.bag3 ? "true" : "false") +
                                    R"(,"extraEquipmentSlotUnlocked":)" + (c.slot ? "true" : "false") +
                                    R"(,"lastGoldAdTimeStamp":0.0})");
  }
}

TEST_F(BuyRecordTest, GoldAdvertTimeComesFromTheClockAndSurvivesAnEncryptedSave) {
  StringEncryption::SetKey("0123456789abcdef0123456789ABCDEF");
  StringEncryption::isEncryptionOn = true;
  BuyRecord::RecordLastGoldAdTime();
  std::string text = ReadFile(File());
  EXPECT_NE(text.front(), '{');
  ResetAllStatics();
  StringEncryption::SetKey("0123456789abcdef0123456789ABCDEF");
  StringEncryption::isEncryptionOn = true;
  EXPECT_EQ(BuyRecord::Instance()->lastGoldAdTimeStamp, 1714979289.0);
}

TEST_F(BuyRecordTest, MissingFileGivesADefaultRecord) {
  BuyRecord* record = BuyRecord::Instance();
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->bag_2_unlocked);
  EXPECT_EQ(BuyRecord::Instance(), record);
  EXPECT_TRUE(engine::Log::CapturedContains("BuyRecord.json: missing"));
  EXPECT_TRUE(BuyRecord::SaveBuyRecord());
  EXPECT_FALSE(fs::exists(File() + ".bad-1714979289"));
}

TEST_F(BuyRecordTest, UnreadableFileIsKeptAsideBeforeTheNextSave) {
  WriteFile(File(), "{\"bag_2_unlocked\":tru");
  BuyRecord* record = BuyRecord::Instance();
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->bag_2_unlocked);
  EXPECT_TRUE(engine::Log::CapturedContains("BuyRecord.json: unreadable"));
  EXPECT_EQ(ReadFile(File()), "{\"bag_2_unlocked\":tru");  // nothing touched before a save

  BuyRecord::PurchaseSuccess("ad_reward_bag_3");
  EXPECT_EQ(ReadFile(File() + ".bad-1714979289"), "{\"bag_2_unlocked\":tru");
  EXPECT_EQ(ReadFile(File()),
            R"({"bag_2_unlocked":false,"bag_3_unlocked":true,"extraEquipmentSlotUnlocked":false,"lastGoldAdTimeStamp":0.0})");
}

}  // namespace
