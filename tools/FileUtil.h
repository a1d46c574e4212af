#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmere::tools {

// 64-bit FNV-1a over any number of pieces: the key of a stamp or a cached clip.
class ContentHash {
 public:
  ContentHash& Add(std::string_view bytes);
  // Adds the text with its length, so that ("ab","c") and ("a","bc") differ.
  ContentHash& AddField(std::string_view text);
  uint64_t value() const { return h_; }
  std::string Hex() const;

 private:
  uint64_t h_ = 1469598103934665603ull;
};

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);
// Writes through a temporary file renamed into place; leaves an identical file alone
// so that its time stamp only moves when the content does. False on failure.
bool WriteFileIfChanged(const std::string& path, const std::string& bytes);

}  // namespace Quillmere::tools
