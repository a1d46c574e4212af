/*
 * Writes a small JPEG into a temporary folder, checks its opening bytes, and then checks that bad
 * input is refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/JpegWriter.h"

namespace {

TEST(JpegWriterTest, WritesAJpegAndRefusesBadInput) {
  auto dir = std::filesystem::temp_directory_path() / "quillmere_jpeg_test";
  std::filesystem::create_directories(dir);
  std::string path = (dir / "card.jpg").string();
  std::vector<uint8_t> rgba(4 * 3 * 4, 200);
  ASSERT_TRUE(engine::WriteJpeg(path, 4, 3, rgba, true));
  std::ifstream in(path, std::ios::binary);
  unsigned char magic[3] = {};
  in.read(reinterpret_cast<char*>(magic), 3);
  // A JPEG starts with the bytes FF D8, and the next marker starts with FF again.
  EXPECT_EQ(magic[0], 0xFF);
  EXPECT_EQ(magic[1], 0xD8);
  EXPECT_EQ(magic[2], 0xFF);
  // A 4 x 3 image with four bytes a pixel needs 48 bytes, so 8 are refused before a file appears.
  EXPECT_FALSE(engine::WriteJpeg((dir / "short.jpg").string(), 4, 3, std::vector<uint8_t>(8), true));
  EXPECT_FALSE(std::filesystem::exists(dir / "short.jpg"));
  // The writer does not create missing folders, so this fails too.
  EXPECT_FALSE(engine::WriteJpeg((dir / "missing" / "x.jpg").string(), 4, 3, rgba, true));
  std::filesystem::remove_all(dir);
}

}  // namespace
