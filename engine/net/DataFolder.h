#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Maps an absolute path or file:// URL to a file inside the read-only data folder.
// Both sides are canonicalised first, so "..", symbolic links and other tricks that
// lead outside the folder are refused. One folder works out its own canonical form
// once, on its first lookup.
class DataFolder {
 public:
  explicit DataFolder(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }
  // The canonical path inside this folder, or nothing with error set.
  std::optional<std::filesystem::path> Find(const std::string& url, std::string& error);

  // True when the text names the local file system rather than the web.
  static bool IsFileReference(const std::string& url);
  // The canonical path inside root, or nothing with error set.
  static std::optional<std::filesystem::path> Resolve(const std::string& root, const std::string& url,
                                                      std::string& error) {
    return DataFolder(root).Find(url, error);
  }

 private:
  std::string root_;
  bool baseTried_ = false;
  std::optional<std::filesystem::path> base_;  // none when the folder cannot be canonicalised
};

}  // namespace engine
