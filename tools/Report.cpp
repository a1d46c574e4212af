/*
 * Collects findings as ready-made lines under a mutex, so that several threads can add to one
 * report while others count, search or copy it.
 */
#include "tools/Report.h"

namespace Quillmere::tools {

void Report::Add(bool error, const std::string& file, const std::string& where, const std::string& message) {
  // An empty `where` becomes "/", so "a.json" with the message "bad" gives "a.json: /: bad". The
  // text is built before locking, which leaves only the insertion under the mutex.
  std::string text = file + ": " + (where.empty() ? "/" : where) + ": " + message;
  std::lock_guard lock(mutex_);
  entries_.push_back({error, std::move(text)});
}

void Report::Error(const std::string& file, const std::string& where, const std::string& message) {
  Add(true, file, where, message);
}

void Report::Warning(const std::string& file, const std::string& where, const std::string& message) {
  Add(false, file, where, message);
}

int Report::ErrorCount() const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& e : entries_) n += e.error ? 1 : 0;
  return n;
}

int Report::WarningCount() const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& e : entries_) n += e.error ? 0 : 1;
  return n;
}

std::vector<Report::Entry> Report::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

bool Report::Contains(const std::string& fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& e : entries_)
    if (e.text.find(fragment) != std::string::npos) return true;
  return false;
}

void Report::Print(std::FILE* out) const {
  // Printing from a copy keeps the mutex free during output and makes the totals agree with the
  // lines printed, even when findings are added meanwhile.
  std::vector<Entry> entries = Entries();
  int errors = 0;
  for (const auto& e : entries) {
    std::fprintf(out, "%s%s\n", e.error ? "" : "warning: ", e.text.c_str());
    errors += e.error ? 1 : 0;
  }
  std::fprintf(out, "%d error(s), %d warning(s)\n", errors, static_cast<int>(entries.size()) - errors);
}

}  // namespace Quillmere::tools
