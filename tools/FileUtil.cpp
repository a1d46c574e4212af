/*
 * Hashes content and reads and writes whole files for the other tools. WriteFileIfChanged compares
 * through ReadFileBytes first, so a file that already holds the bytes is not touched.
 */
#include "tools/FileUtil.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Quillmere::tools {

namespace fs = std::filesystem;

ContentHash& ContentHash::Add(std::string_view bytes) {
  for (unsigned char c : bytes) {
    h_ ^= c;
    h_ *= 1099511628211ull;
  }
  return *this;
}

// The length in front keeps fields apart: "ab", "c" hashes as 2:ab1:c and "a", "bc" as 1:a2:bc.
ContentHash& ContentHash::AddField(std::string_view text) {
  Add(std::to_string(text.size()));
  Add(":");
  return Add(text);
}

std::string ContentHash::Hex() const {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h_));
  return buf;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  // An empty file gives an empty string, not nullopt, since only a read error is tested.
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool WriteFileIfChanged(const std::string& path, const std::string& bytes) {
  std::optional<std::string> old = ReadFileBytes(path);
  if (old && *old == bytes) return true;
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // Written beside the target and then renamed, so readers do not meet a half-written file.
  std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.good()) return false;
  }
  fs::rename(temp, target, ec);
  return !ec;
}

}  // namespace Quillmere::tools
