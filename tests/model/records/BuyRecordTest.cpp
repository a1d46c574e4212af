/*
 * Tests the stored record of unlocks and of the last gold advert, from the change through the JSON
 * file and back. BuyRecord keeps one record in static state, which can outlive its file, so a test
 * that wants a fresh read calls ResetAllStatics first. The tests also separate a missing file from
 * an unreadable one: the first is simply created on saving, the second is set aside before it is
 * replaced.
 */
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
    // A fixed clock makes the time in the names of set-aside files predictable.
    engine().platform().SetClockSource([now] { return now; });
  }
  void TearDown() override {
    // Key and switch are static, so without this they would carry over into the next test.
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
    // Both steps are needed: the reset forgets the record in memory and the removal takes away its
    // file. Otherwise an unlock from one case would show up in the next.
    ResetAllStatics();
    fs::remove(File());
    BuyRecord::PurchaseSuccess(c.key);
    // Compares the whole text, so the order of the keys and the form of the number are fixed as
    // well. The gold key sets no flag but still writes the file.
    EXPECT_EQ(ReadFile(File()), std::string(R"({"bag_2_unlocked":)") + (c.bag2 ? "true" : "false") +
                                    R"(,"bag_3_unlocked":)" + (c.bag3 ? "true" : "false") +
                                    R"(,"extraEquipmentSlotUnlocked":)" + (c.slot ? "true" : "false") +
                                    R"(,"lastGoldAdTimeStamp":0.0})");
  }
}

TEST_F(BuyRecordTest, GoldAdvertTimeKeepsItsFractionThroughAnEncryptedSave) {
  // A quarter second is exact in binary, so the comparison at the end can demand equality.
  engine::DateTime now{2024, 5, 6, 7, 8, 9, 1714979289, 0.25};
  engine().platform().SetClockSource([now] { return now; });
  StringEncryption::SetKey("0123456789abcdef0123456789ABCDEF");
  StringEncryption::isEncryptionOn = true;
  BuyRecord::RecordLastGoldAdTime();
  std::string text = ReadFile(File());
  EXPECT_NE(text.front(), '{');
  ResetAllStatics();
  // The reset clears the encryption settings too, so they have to be set again before the file can
  // be read.
  StringEncryption::SetKey("0123456789abcdef0123456789ABCDEF");
  StringEncryption::isEncryptionOn = true;
  ASSERT_NE(BuyRecord::Instance(), nullptr);
  EXPECT_EQ(BuyRecord::Instance()->lastGoldAdTimeStamp, 1714979289.25);
}

TEST_F(BuyRecordTest, NoRecordIsNotRememberedButTheFirstChangeIs) {
  EXPECT_EQ(BuyRecord::Instance(), nullptr);
  EXPECT_TRUE(engine::Log::CapturedContains("BuyRecord.json: missing"));
  // With no record there is nothing to save, and no default file is written.
  EXPECT_FALSE(BuyRecord::SaveBuyRecord());
  EXPECT_FALSE(fs::exists(File()));

  WriteFile(File(), R"({"bag_2_unlocked":true})");
  ASSERT_NE(BuyRecord::Instance(), nullptr) << "the file is read again on the next use";
  EXPECT_TRUE(BuyRecord::Instance()->bag_2_unlocked);

  ResetAllStatics();
  fs::remove(File());
  BuyRecord::PurchaseSuccess("ad_reward_bag_3");
  BuyRecord* record = BuyRecord::Instance();
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->bag_3_unlocked);
  fs::remove(File());
  EXPECT_EQ(BuyRecord::Instance(), record) << "the changed record is kept, not lost to a re-read";
  // The file was missing, not unreadable, so there was nothing to set aside.
  EXPECT_FALSE(fs::exists(File() + ".bad-1714979289"));
}

TEST_F(BuyRecordTest, UnreadableFileIsKeptAsideBeforeTheFirstSave) {
  // The text breaks off inside a value, so it isn't valid JSON.
  WriteFile(File(), "{\"bag_2_unlocked\":tru");
  EXPECT_EQ(BuyRecord::Instance(), nullptr);
  EXPECT_TRUE(engine::Log::CapturedContains("BuyRecord.json: unreadable"));
  EXPECT_EQ(ReadFile(File()), "{\"bag_2_unlocked\":tru");  // nothing touched before a save

  BuyRecord::PurchaseSuccess("ad_reward_bag_3");
  // The old bytes are kept unchanged under a name ending in the clock's seconds.
  EXPECT_EQ(ReadFile(File() + ".bad-1714979289"), "{\"bag_2_unlocked\":tru");
  // The new record starts from defaults: bag_2_unlocked is false, as nothing is taken over from
  // the broken text.
  EXPECT_EQ(ReadFile(File()),
            R"({"bag_2_unlocked":false,"bag_3_unlocked":true,"extraEquipmentSlotUnlocked":false,"lastGoldAdTimeStamp":0.0})");
}

}  // namespace
