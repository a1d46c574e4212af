#pragma once
#include <gtest/gtest.h>

#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/StaticReset.h"
#include "tools/DataTool.h"

namespace tools_test {

// A temporary folder per test with a content folder holding the fixture word list and
// valid build settings; clips come from a fake maker unless a test asks otherwise.
class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Quillmere::ResetAllStatics();
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-tools-XXXXXX").string();
    root_ = mkdtemp(pattern.data()) ? pattern : std::string();
    ASSERT_FALSE(root_.empty());
    content_ = root_ + "/content";
    out_ = root_ + "/out";
    Write(content_ + "/BuildSettings.json", R"({"cipherKey": "0123456789abcdef0123456789abcdef", "dataVersion": 1.0})");
    std::filesystem::create_directories(content_ + "/words");
    std::filesystem::copy_file(std::string(QUILLMERE_TEST_DATA_DIR) + "/words/SIMPLE.tsv", content_ + "/words/SIMPLE.tsv");
  }
  void TearDown() override {
    Quillmere::ResetAllStatics();
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }

  static void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // Two silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz), which decode in full.
  static std::string FakeMp3() {
    std::string frame = std::string("\xFF\xFB\x90\x64", 4) + std::string(413, '\0');
    return frame + frame;
  }

  Quillmere::tools::BuildOptions Options(const std::string& out) {
    Quillmere::tools::BuildOptions o;
    o.contentDir = content_;
    o.outDir = out;
    o.clipMakerKey = "fake";
    // Called from the clip workers at once, hence the atomic count.
    o.clipMaker = [this](const Quillmere::tools::Utterance& u, const std::string& path) {
      ++clipsMade_;
      Write(path, FakeMp3() + u.voice + " " + u.text);
      return std::string();
    };
    return o;
  }

  std::string root_, content_, out_;
  std::atomic<int> clipsMade_ = 0;
};

}  // namespace tools_test
