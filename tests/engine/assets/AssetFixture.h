#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness/Harness.h"

namespace testing_support {

// An engine whose read-only data folder is a fresh temporary folder that the test fills
// with package and resource files.
class AssetTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file below the data folder, making its folders.
  void Write(const std::string& relative, const std::string& bytes);
  // Writes a PNG of width x height RGBA pixels (row 0 at the top) below the data folder.
  void WritePng(const std::string& relative, int width, int height, const std::vector<uint32_t>& rgba);
  // The data folder path of a package.
  std::string Package(const std::string& name) const { return (root_ / "AssetBundle" / name).string(); }

  std::filesystem::path root_;
};

}  // namespace testing_support
