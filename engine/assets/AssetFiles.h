#pragma once
#include <string>

namespace engine {

// File access of the asset modules: whole-file reads and the check that a name from a
// data file stays inside its folder.
namespace asset_files {

// Reads the whole regular file; false when it is missing or unreadable.
bool ReadWhole(const std::string& path, std::string& out);

// True for a relative path without "." or ".." parts or empty parts ("a/b.png" is fine,
// "../x", "/x", "a//b" and "" are not).
bool IsSafeRelative(const std::string& path);

}  // namespace asset_files
}  // namespace engine
