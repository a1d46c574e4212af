#include <gtest/gtest.h>

#include "foundation/ApplicationInfo.h"
#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "foundation/GameLoader.h"
#include "foundation/GameManager.h"
#include "foundation/VyrFillBar.h"
#include "foundation/UpdateDataViewController.h"
#include "model/Player.h"
#include "model/PlayerData.h"
#include "tests/game_harness/ScenarioHarness.h"

using namespace Quillmere;
using testing_support::ScenarioTest;

namespace {

class StartUpTest : public ScenarioTest {};

TEST_F(StartUpTest, AFreshInstallReachesHome) {
  ASSERT_TRUE(BootToHome());
  EXPECT_TRUE(FileExists(DataPath("/ApplicationInfo.json")));
  EXPECT_TRUE(loader()->dataReady);
}

}  // namespace
#include "engine/core/Log.h"
TEST_F(StartUpTest, Debug) {
  BootToHome();
  for (auto& e : engine::Log::Captured()) printf("%s\n", e.message.c_str());
}
