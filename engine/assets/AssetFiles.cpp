/*
 * Reads whole files into strings and vets relative paths purely as text, with no state kept
 * between calls.
 */
#include "engine/assets/AssetFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::asset_files {

bool ReadWhole(const std::string& path, std::string& out) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // Only the input stream is tested: inserting an empty file sets failbit on buffer, yet the read
  // succeeds with an empty string.
  if (in.bad()) return false;
  // Earlier returns leave the caller's string untouched.
  out = std::move(buffer).str();
  return true;
}

bool IsSafeRelative(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  size_t start = 0;
  // The bound is inclusive to catch a trailing slash: for "a/" start becomes 2, the size, and the
  // empty last part is refused.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

}  // namespace engine::asset_files
