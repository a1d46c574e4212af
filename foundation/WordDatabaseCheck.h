#pragma once
#include <string>

namespace Quillmere {

// Whether a word database file can be played on: it opens, passes SQLite's quick check,
// and each of the three word tables has the twelve columns the rows are read by, with
// the six names the game's SQL uses at their positions. Start-up replaces a file that
// fails; the database itself is never changed here.
class WordDatabaseCheck {
 public:
  // True when sound; otherwise false with the first fault in *fault.
  static bool IsSound(const std::string& path, std::string* fault = nullptr);
};

}  // namespace Quillmere
