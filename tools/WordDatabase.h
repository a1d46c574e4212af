#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/VyrWord.h"
#include "tools/Report.h"
#include "tools/WordList.h"

namespace Quillmere::tools {

// Writes and re-reads the word database of the read-only data folder through the game's
// own database access layer. Stateless; the data tool calls it once per run.
class WordDatabase {
 public:
  struct Column {
    const char* name;
    const char* type;
  };
  // The twelve columns of every word table, in the order the game reads them.
  static const std::vector<Column>& Columns();

  // A row as the game reads it, with the raw familiar flag (the game only tells 1 from
  // anything else).
  struct WordRow {
    VyrWord word;
    int64_t familiarValue = 0;
  };
  using Tables = std::map<std::string, std::vector<WordRow>>;

  // Builds "<dataDir>/MyGameDB.db" with one table per list, rows numbered from 1 in list
  // order, counters 0, both clip addresses the word's clip. The file is replaced only
  // when its bytes change. False (and an error) when it could not be written.
  static bool Write(const std::string& dataDir, const std::vector<WordList>& lists, Report& report);

  // The rows of every word table of "<dataDir>/MyGameDB.db" (a table that is missing or
  // has other columns is an error and left out); nothing when the file can not be opened.
  static std::optional<Tables> Read(const std::string& dataDir, const std::string& label, Report& report);
};

}  // namespace Quillmere::tools
