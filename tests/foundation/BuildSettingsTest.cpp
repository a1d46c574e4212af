/*
 * Builds the scene once per value of the switch and reads the result from the GameLoader on the
 * camera. The settings file is written before the build, which has to pick it up.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "foundation/GameLoader.h"
#include "foundation/SceneBuilder.h"
#include "tests/game_harness/GameHarness.h"

using namespace Quillmere;

namespace {

class BuildSettingsTest : public testing_support::GameTest {};

TEST_F(BuildSettingsTest, TheForceRecopySwitchComesFromTheBuildSettings) {
  // Both values are run because a fixed default would pass one of them.
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    WriteFile(root_ + "/readonly/BuildSettings.json",
              std::string(R"({"cipherKey": "0123456789abcdef0123456789abcdef", "dataVersion": 1.0, "alwaysPersistData": )") +
                  (on ? "true" : "false") + "}");
    UseScreen(1080, 1920);
    SceneBuilder::Build(engine());
    engine::GameObject* camera = engine::Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetComponent<GameLoader>()->alwaysPersistData, on);
  }
}

}  // namespace
