#pragma once
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace Quillmere::tools {

// Findings of one build or validate run, each as "file: where: message" (where is a
// JSON pointer, "line N" of a source file, or "TABLE/row"). Safe to fill from the clip
// workers. The data tool owns one per run and prints it at the end.
class Report {
 public:
  struct Entry {
    bool error;
    std::string text;
  };

  void Error(const std::string& file, const std::string& where, const std::string& message);
  void Warning(const std::string& file, const std::string& where, const std::string& message);

  int ErrorCount() const;
  int WarningCount() const;
  std::vector<Entry> Entries() const;
  // True when some entry's text contains the fragment.
  bool Contains(const std::string& fragment) const;

  // Errors as "file: where: message", warnings with a "warning: " prefix, then a count.
  void Print(std::FILE* out) const;

 private:
  void Add(bool error, const std::string& file, const std::string& where, const std::string& message);

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace Quillmere::tools
