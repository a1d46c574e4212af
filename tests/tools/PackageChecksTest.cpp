#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "tests/tools/ToolTestSupport.h"
#include "tools/FileUtil.h"

namespace tools_test {
namespace {

using namespace Quillmere::tools;
namespace fs = std::filesystem;

std::string Dump(const Report& report) {
  std::string text;
  for (const auto& e : report.Entries()) text += e.text + "\n";
  return text;
}

// The checks that open the shipped packages (the packages' own and the art's), on a copy
// of what they read, so that a case can break one prefab.
class PackageChecksTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    data_ = root_ + "/shipped";
    const fs::path shipped = QUILLMERE_DATA_DIR;
    for (const char* part : {"AssetBundle", "Content", "Data/GameItems", "Resources"}) {
      fs::create_directories(fs::path(data_) / part);
      fs::copy(shipped / part, fs::path(data_) / part, fs::copy_options::recursive);
    }
  }
  // Runs both checks under a log capture; every error or warning the engine's loaders
  // logged meanwhile must be in the report as well.
  void Check(Report& report) {
    CheckContext context{data_, kShippedWordRules, report};
    engine::Log::StartCapture();
    CheckSounds(context);
    CheckPackages(context);
    for (const engine::LogEntry& e : engine::Log::Captured())
      if (e.level != engine::LogLevel::Info) {
        EXPECT_TRUE(report.Contains(e.message)) << "logged but not counted: " << e.message << "\n" << Dump(report);
      }
    engine::Log::StopCapture();
    engine::Log::ClearCaptured();
  }
  std::string data_;
};

TEST_F(PackageChecksTest, TheShippedPackagesLoadOnceWithTheirDependenciesAndABrokenReferenceFails) {
  Report clean;
  Check(clean);
  EXPECT_EQ(clean.ErrorCount(), 0) << Dump(clean);

  // A sprite the status plane names is gone from the interface package.
  const std::string plane = data_ + "/AssetBundle/explore/scene/PlayerStatusPlane.json";
  std::string text = *ReadFileBytes(plane);
  const std::string sprite = "\"bar_background\"";
  ASSERT_NE(text.find(sprite), std::string::npos);
  text.replace(text.find(sprite), sprite.size(), "\"bar_background_gone\"");
  Write(plane, text);
  Report broken;
  Check(broken);
  EXPECT_GT(broken.ErrorCount(), 0);
  EXPECT_TRUE(broken.Contains("PlayerStatusPlane.json: /children/1/components/0/sprite: no asset \"bar_background_gone\" in package \"ui/common\""))
      << Dump(broken);
}

}  // namespace
}  // namespace tools_test
