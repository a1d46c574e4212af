/*
 * Gives each asset test a data folder of its own on disk and an engine pointed at it. The folder
 * is made and entered into the config before the base SetUp runs, and it is removed only after the
 * base TearDown.
 */
#include "tests/engine/assets/AssetFixture.h"

#include <SDL_image.h>

#include <fstream>

namespace testing_support {

void AssetTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite and test name together keep tests that run at the same time out of each other's folders.
  root_ = std::filesystem::temp_directory_path() /
          ("quillmere-assets-" + std::string(info->test_suite_name()) + "-" + info->name());
  // A run that was cut short may have left files behind, and they would mix with the new ones.
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  config_.readOnlyDataPath = root_.string();
  EngineTest::SetUp();
}

void AssetTest::TearDown() {
  EngineTest::TearDown();
  // With an error code, remove_all reports a failure instead of throwing, so leftover files don't
  // fail the test.
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void AssetTest::Write(const std::string& relative, const std::string& bytes) {
  auto path = root_ / relative;
  std::filesystem::create_directories(path.parent_path());
  // The stream is a temporary, so the file is flushed and closed when this statement ends.
  std::ofstream(path, std::ios::binary) << bytes;
}

void AssetTest::WritePng(const std::string& relative, int width, int height, const std::vector<uint32_t>& rgba) {
  auto path = root_ / relative;
  std::filesystem::create_directories(path.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  auto* bytes = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint32_t c = rgba[static_cast<size_t>(y * width + x)];
      // Rows are found by pitch, since SDL may pad a row beyond width * 4 bytes.
      uint8_t* p = bytes + y * s->pitch + x * 4;
      // The highest byte is red: 0xff0000ff becomes ff 00 00 ff, the byte order RGBA32 means on
      // every machine.
      p[0] = c >> 24, p[1] = (c >> 16) & 0xff, p[2] = (c >> 8) & 0xff, p[3] = c & 0xff;
    }
  ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(s);
}

}  // namespace testing_support
