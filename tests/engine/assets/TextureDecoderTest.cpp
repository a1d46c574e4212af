/*
 * Feeds the texture decoder input it must refuse, and checks that each gives null and an error
 * text naming the reason.
 */
#include <gtest/gtest.h>

#include "engine/assets/TextureDecoder.h"

namespace {

// A PNG whose header claims 100000 x 100000 pixels: 40 GB once decoded.
const char kHugeClaim[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x01\x86\xa0\x00\x01\x86\xa0\x08\x06\x00"
    "\x00\x00\xa8\x52\x0b\xc8\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\x60\xa0\x0c\x00\x00\x00\x40\x00\x01\xb7"
    "\x34\x7c\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

TEST(TextureDecoderTest, RefusesWhatIsNoImageOrTooLargeBeforeDecoding) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string error;
  };
  // The PNG cases pass a length because the bytes contain zeros, at which a plain C string would
  // end. The - 1 leaves out the literal's own terminator.
  const std::vector<Case> cases = {
      {"empty", "", "empty"},
      {"not an image", "hello, world", "not an image"},
      {"a truncated header", std::string(kHugeClaim, 20), "not an image"},
      {"a header claiming a huge size", std::string(kHugeClaim, sizeof kHugeClaim - 1), "100000 x 100000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh for each case, so an earlier message cannot satisfy the check.
    std::string error;
    EXPECT_EQ(engine::DecodeTexture(c.bytes, &error), nullptr);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
