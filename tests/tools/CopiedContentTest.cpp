/*
 * Builds a small content folder written by the test and validates the result. RunBuild copies
 * packages and data tables into out_ and writes a manifest of the packages with their
 * dependencies; RunValidate then reads that output, not the sources, so each change to the content
 * needs another build before it can be judged. The two steps fail separately: a build can succeed
 * on content that the validator rejects.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "tests/tools/ToolTestSupport.h"
#include "tools/FileUtil.h"

namespace tools_test {
namespace {

using namespace Quillmere::tools;
using CopiedContentTest = ToolTest;

// Joins the report's entries, one per line, so a failed assertion shows what the tool complained
// about.
std::string Dump(const Report& report) {
  std::string text;
  for (const auto& e : report.Entries()) text += e.text + "\n";
  return text;
}

TEST_F(CopiedContentTest, PackagesAreCopiedAndListedWithTheirDependencies) {
  std::filesystem::remove_all(content_ + "/words");  // the word rules are not under test here
  Write(content_ + "/AssetBundle/ui/common/package.json", R"({"assets": [{"name": "t", "kind": "text", "file": "t.txt"}]})");
  Write(content_ + "/AssetBundle/ui/common/t.txt", "hello");
  Write(content_ + "/AssetBundle/home/canvas/package.json",
        R"({"assets": [{"name": "HomeCanvas", "kind": "prefab", "file": "HomeCanvas.json"}]})");
  Write(content_ + "/AssetBundle/home/canvas/HomeCanvas.json", R"({"name": "HomeCanvas", "components": []})");
  Write(content_ + "/data/GameItems/EquipmentDatas.json", R"({"Items":[]})");
  Report build;
  ASSERT_TRUE(RunBuild(Options(out_), build)) << Dump(build);

  auto manifest = nlohmann::json::parse(*ReadFileBytes(out_ + "/AssetBundle/AssetBundle/package.json"));
  // Array comparison minds the order: home/canvas is listed first although ui/common was written
  // first.
  EXPECT_EQ(manifest["assets"][0]["bundles"], nlohmann::json::parse(R"([
    {"name": "home/canvas", "dependencies": []}, {"name": "ui/common", "dependencies": []}])"));
  EXPECT_EQ(*ReadFileBytes(out_ + "/Data/GameItems/EquipmentDatas.json"), R"({"Items":[]})");
  EXPECT_EQ(*ReadFileBytes(out_ + "/Data/ApplicationInfo.json"), R"({"currentVersion":1.0,"agreePrivacyStrategyOnIos":false})");
  Report ok;
  EXPECT_TRUE(RunValidate(out_, ok)) << Dump(ok);

  // A prefab naming another package's asset makes that package a dependency; a broken
  // reference and a broken table are errors of the validator.
  Write(content_ + "/AssetBundle/home/canvas/HomeCanvas.json",
        R"({"name": "HomeCanvas", "components": [{"type": "Image", "sprite": {"package": "ui/common", "asset": "none"}}]})");
  Write(content_ + "/data/PuzzleDatas.json", R"({"Items":[)");
  // The build accepts both broken files; their faults come to light in RunValidate.
  ASSERT_TRUE(RunBuild(Options(out_), build));
  manifest = nlohmann::json::parse(*ReadFileBytes(out_ + "/AssetBundle/AssetBundle/package.json"));
  // Entry 0 is home/canvas. The dependency follows from the package named in the reference, even
  // though that package has no asset called "none".
  EXPECT_EQ(manifest["assets"][0]["bundles"][0]["dependencies"], nlohmann::json::parse(R"(["ui/common"])"));
  Report bad;
  EXPECT_FALSE(RunValidate(out_, bad));
  EXPECT_TRUE(bad.Contains("Data/PuzzleDatas.json: /: not valid JSON")) << Dump(bad);
  EXPECT_TRUE(bad.Contains("AssetBundle/home/canvas")) << Dump(bad);

  // Numbers out of their ranges load, but no screen of the game has them.
  Write(content_ + "/AssetBundle/home/canvas/HomeCanvas.json",
        R"({"name": "HomeCanvas", "rect": {"anchorMin": [0, 1e9], "sizeDelta": [100, -1e12]}, "components": []})");
  ASSERT_TRUE(RunBuild(Options(out_), build));
  Report far;
  // The broken puzzle table is still in the content, so a failed validation alone would prove
  // nothing about these numbers. The two messages checked below do.
  EXPECT_FALSE(RunValidate(out_, far));
  // The path ends in /1 because the second number of the pair is the one out of range, counting
  // from zero.
  EXPECT_TRUE(far.Contains("AssetBundle/home/canvas/HomeCanvas.json: /rect/anchorMin/1: an anchor of 1000000000.0, outside 0 to 1"))
      << Dump(far);
  EXPECT_TRUE(far.Contains("AssetBundle/home/canvas/HomeCanvas.json: /rect/sizeDelta/1: -1000000000000.0 is out of range"))
      << Dump(far);
}

// A file where the manifest's package folder belongs is an error of the build, not a throw.
TEST_F(CopiedContentTest, AFileInTheManifestsPlaceIsReported) {
  std::filesystem::remove_all(content_ + "/words");
  Write(content_ + "/AssetBundle/AssetBundle", "not a folder");
  Report build;
  EXPECT_FALSE(RunBuild(Options(out_), build));
  EXPECT_TRUE(build.Contains("AssetBundle/AssetBundle/package.json: /: can not write the manifest")) << Dump(build);
}

}  // namespace
}  // namespace tools_test
