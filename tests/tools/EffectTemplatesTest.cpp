/*
 * Checks EffectTemplateFault, which returns an empty string when a bundle holds a prefab that
 * plays the named effect and otherwise a sentence stating the first fault found. One test asks it
 * about the shipped effects, the other about a small bundle with a different fault for each name.
 * Both boot an engine before loading the bundle and hold it until the end of the test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "foundation/CommonData.h"
#include "foundation/SceneBuilder.h"
#include "tests/tools/ToolTestSupport.h"

namespace tools_test {
namespace {

using namespace Quillmere::tools;
using Quillmere::CommonData;

// The templates of the shipped data folder, and the faults the check finds in broken ones.
class EffectTemplatesTest : public ToolTest {
 protected:
  // Registers the game's component types before returning, so that a type named in a prefab, such
  // as EffectAnim, is known when a bundle is loaded. The caller owns the engine and has to keep it
  // while using the bundle.
  std::unique_ptr<engine::Engine> Boot(const std::string& dataDir) {
    engine::EngineConfig config;
    config.readOnlyDataPath = dataDir;
    auto engine = std::make_unique<engine::Engine>(config);
    Quillmere::SceneBuilder::RegisterComponents(engine->resources().components());
    return engine;
  }
};

TEST_F(EffectTemplatesTest, TheShippedEffectsHaveTemplatesPlayingThem) {
  auto engine = Boot(QUILLMERE_DATA_DIR);
  auto effects = engine::AssetBundle::LoadFromFile(std::string(QUILLMERE_DATA_DIR) + "/AssetBundle/" + CommonData::allEffectsBundleName);
  ASSERT_NE(effects, nullptr);
  for (const std::string& name : {CommonData::levelUpEffectName, CommonData::yinShenEffectName, std::string("skill_fire")})
    EXPECT_EQ(EffectTemplateFault(*effects, name), "") << name;
}

TEST_F(EffectTemplatesTest, AMissingMisnamedOrSilentTemplateIsAFault) {
  const std::string dir = root_ + "/data/AssetBundle/" + CommonData::allEffectsBundleName;
  // Each name stands for one fault: "spark" is not listed at all, "glow" holds an effect called
  // "shine", and "mute" has the right name but nothing to play.
  Write(dir + "/package.json", R"({"assets": [{"name": "glow", "kind": "prefab", "file": "glow.json"},
      {"name": "mute", "kind": "prefab", "file": "mute.json"}]})");
  Write(dir + "/glow.json", R"({"name": "glow", "components": [{"type": "EffectAnim", "effectName": "shine"}]})");
  Write(dir + "/mute.json", R"({"name": "mute", "components": [{"type": "EffectAnim", "effectName": "mute"}]})");
  auto engine = Boot(root_ + "/data");
  auto effects = engine::AssetBundle::LoadFromFile(dir);
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(EffectTemplateFault(*effects, "spark"), "no template (prefab \"spark\") in package skills/effects");
  // This template has no armature either, yet the name is what gets reported, so the name is
  // checked first.
  EXPECT_EQ(EffectTemplateFault(*effects, "glow"), "its template has no EffectAnim named \"glow\"");
  EXPECT_EQ(EffectTemplateFault(*effects, "mute"), "its template has no armature playing \"default\"");
}

}  // namespace
}  // namespace tools_test
