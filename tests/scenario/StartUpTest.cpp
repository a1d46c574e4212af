/*
 * Follows a boot from the freshly built scene through the install copies and the loading bar to
 * the home screen. The tests drive the engine frame by frame and compare the files in the writable
 * folder with the live objects. The frame loops look first and step afterwards, so each pass sees
 * what the frame before it left behind. Behaviour across boots is checked by changing a file,
 * restarting, and reading it again.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "battle/BattlePlayerController.h"
#include "foundation/BuildSettings.h"
#include "foundation/SceneBuilder.h"
#include "foundation/SoundManager.h"
#include "foundation/UIManager.h"
#include "words/PronounceManager.h"
#include "foundation/StringEncryption.h"
#include "foundation/UpdateDataViewController.h"
#include "model/Player.h"
#include "model/ShortDate.h"
#include "tests/scenario/StartUpFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

TEST_F(StartUpTest, TheSceneOffersItsServicesByNameBeforeTheFirstFrame) {
  // Builds the scene directly and never steps, so everything found here exists from construction
  // alone; for the same reason the loader cannot be ready yet.
  SceneBuilder::Build(engine());
  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  EXPECT_TRUE(gm->soundManager && gm->UIManager && gm->pronounceManager);
  EXPECT_FLOAT_EQ(gm->currentVersion, BuildSettings::Load().dataVersion);
  EXPECT_TRUE(StringEncryption::HasKey());
  EXPECT_TRUE(StringEncryption::isEncryptionOn);
  EXPECT_NE(Player::mainPlayer(), nullptr);
  engine::GameObject* battlePlayer = engine::Find("Player/BattlePlayer");
  ASSERT_NE(battlePlayer, nullptr);
  EXPECT_NE(battlePlayer->GetComponent<BattlePlayerController>(), nullptr);
  EXPECT_NE(engine::Find("CanvasContainer"), nullptr);
  EXPECT_NE(loader(), nullptr);
  EXPECT_FALSE(loader()->dataReady);
}

TEST_F(StartUpTest, AFreshInstallCopiesOneFilePerFrameInShippedOrderThenRecordsTheInstall) {
  const std::vector<std::string> expected = GameLoader::ShippedFiles();
  ASSERT_EQ(expected.size(), 86u);
  std::vector<std::string> order;
  std::set<std::string> seen;
  Boot();
  // The loop ends as soon as the loader is ready, without another scan. A file that first appeared
  // in that same step would be missing from the order, so every file must be in place at least one
  // frame earlier.
  for (int frame = 0; frame < 400 && !loader()->dataReady; ++frame) {
    int appeared = 0;
    for (const std::string& file : expected)
      if (!seen.count(file) && FileExists(WritablePath(file))) {
        seen.insert(file);
        order.push_back(file);
        // The version is recorded by the install steps, last, right after the last copy.
        if (file != "/Data/ApplicationInfo.json") ++appeared;
      }
    // The scan walks the expected list, so two files appearing in one frame would be noted in the
    // right order whatever their real one. Allowing one new file a frame is what makes the order
    // comparison below meaningful.
    EXPECT_LE(appeared, 1) << "frame " << frame;
    Step();
  }
  ASSERT_TRUE(loader()->dataReady);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(order.back(), "/Data/ApplicationInfo.json");

  std::string playerText = ReadFile(DataPath("/PlayerData.json"));
  ASSERT_FALSE(playerText.empty());
  EXPECT_NE(playerText.front(), '{') << "the player file is written encrypted";
  auto player = SavedPlayer();
  ASSERT_TRUE(player);
  EXPECT_EQ(player->currentExploreStartDateString, TodayText());
  EXPECT_EQ(Player::mainPlayer()->currentExploreStartDateString, TodayText());
  EXPECT_EQ(SavedSettings()->installDateString, TodayText());
  EXPECT_FLOAT_EQ(SavedInfo()->currentVersion, BuildVersion());
  EXPECT_FALSE(VersionUpdateWhenLoad());
}

TEST_F(StartUpTest, ASecondStartCopiesNothingAndLoadsAtOnce) {
  ASSERT_TRUE(BootToHome());
  // Marks a shipped file with content of its own: a second install pass would overwrite it, and
  // the comparison after the restart would show that.
  WriteFile(DataPath("/DiaryData.json"), R"({"Items":[]})");
  std::string player = ReadFile(DataPath("/PlayerData.json"));
  Restart();
  // Copying 86 files at one a frame would need 430 frames a second to fit into 0.2 s, so a
  // repeated install misses this limit.
  ASSERT_TRUE(StepUntil([&] { return loader()->dataReady; }, 0.2));
  EXPECT_EQ(ReadFile(DataPath("/DiaryData.json")), R"({"Items":[]})");
  EXPECT_EQ(ReadFile(DataPath("/PlayerData.json")), player);
  EXPECT_FALSE(VersionUpdateWhenLoad());
  EXPECT_TRUE(StepUntil([] { return IsShown("HomeCanvas") && !engine::Find("UpdateDataCanvas"); }));
}

TEST_F(StartUpTest, TheBarWaitsForTheLoadedPlayerAndHomeOpensOnlyAfterwards) {
  Boot();
  engine::Handle<VyrFillBar> bar;
  bool sawBar = false;
  std::vector<int> values;
  // Each time stays -1 until its event is first seen, and all are read from the same realtime
  // clock at the top of a frame.
  double readyAt = -1, sixtyAt = -1, homeAt = -1, hundredAt = -1, removedAt = -1;
  for (int frame = 0; frame < 600 && removedAt < 0; ++frame) {
    double now = engine().clock().realtimeSinceStartup;
    engine::GameObject* update = Screen("UpdateDataCanvas");
    if (!sawBar && update) {
      bar = update->GetComponent<UpdateDataViewController>()->loadingBar.Get();
      sawBar = bar.Get() != nullptr;
    }
    // Only changes are recorded, so a value held for many frames counts once. The handle is tested
    // first because the bar goes away with its canvas.
    if (bar && (values.empty() || values.back() != bar->value())) {
      values.push_back(bar->value());
      if (bar->value() == 60) sixtyAt = now;
      if (bar->value() == 100) hundredAt = now;
    }
    if (readyAt < 0 && loader()->dataReady) readyAt = now;
    if (homeAt < 0 && engine::Find("HomeCanvas")) homeAt = now;
    if (sawBar && !update && removedAt < 0) removedAt = now;
    // Stands after readyAt is set, so the player becoming ready in the same frame as the 60 is
    // accepted.
    if (sixtyAt >= 0) { EXPECT_GE(readyAt, 0) << "60 is shown only once the player is loaded"; }
    if (homeAt >= 0) { EXPECT_GE(readyAt, 0) << "home is asked for only after the player is loaded"; }
    Step();
  }
  EXPECT_EQ(values, (std::vector<int>{0, 10, 60, 100}));
  ASSERT_GE(homeAt, 0);
  EXPECT_GE(homeAt - sixtyAt, 1.6 - 1e-6);
  EXPECT_GE(hundredAt, homeAt);
  // Also fails when the canvas is never removed: removedAt is then still -1 and the difference is
  // negative. The small tolerance absorbs floating-point rounding of the clock.
  EXPECT_GE(removedAt - hundredAt, 1.0 - 1e-6);
  EXPECT_TRUE(IsShown("HomeCanvas"));
  EXPECT_NE(engine::Find("CanvasContainer/HomeCanvas"), nullptr);
}

TEST_F(StartUpTest, HomeShowsTheNoNetworkHintOnlyWithoutReachability) {
  for (auto reachability : {engine::NetworkReachability::NotReachable, engine::NetworkReachability::ReachableViaLocalAreaNetwork}) {
    SCOPED_TRACE(static_cast<int>(reachability));
    // GoogleTest runs SetUp and TearDown once around the whole body, so each case rebuilds the
    // fixture itself to boot from the start with its own reachability.
    TearDown();
    SetUp();
    engine().platform().headless()->SetReachability(reachability);
    // Starts from a scale other than 1, so the final check passes only if something on the way to
    // home sets it back.
    engine::Time::SetTimeScale(0.5f);
    ASSERT_TRUE(BootToHome(60));
    engine::GameObject* hint = Screen("HomeCanvas")->FindChild("NoNetHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->activeSelf(), reachability == engine::NetworkReachability::NotReachable);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f) << "home runs game time again";
  }
}

}  // namespace
}  // namespace testing_support
