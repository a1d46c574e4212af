#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Maps an absolute path or file:// URL to a file inside the read-only data folder.
// Both sides are canonicalised first, so "..", symbolic links and other tricks that
// lead outside the folder are refused.
class DataFolder {
 public:
  // True when the text names the local file system rather than the web.
  static bool IsFileReference(const std::string& url);
  // The canonical path inside root, or nothing with error set.
  static std::optional<std::filesystem::path> Resolve(const std::string& root, const std::string& url,
                                                      std::string& error);
};

}  // namespace engine
