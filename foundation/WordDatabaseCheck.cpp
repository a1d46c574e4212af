/*
 * Opens a database file read-only and tests it in widening steps: the open itself, SQLite's own
 * check, then the column layout of each word table. The first failure ends the run, and its
 * message travels back through the fault string. Both SQLite handles sit in owning pointers, so an
 * early return still releases them.
 */
#include "foundation/WordDatabaseCheck.h"

#include <sqlite3.h>

#include <memory>
#include <utility>
#include <vector>

#include "foundation/CommonData.h"

namespace Quillmere {

namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr int kColumnCount = 12;
// The columns the game's SQL names, by position; the others are only read by position.
const std::pair<int, const char*> kNamedColumns[] = {{0, "wordId"},       {1, "spell"},        {7, "wordLength"},
                                                     {8, "learnedTimes"}, {9, "ungraspTimes"}, {10, "isFamiliar"}};

// The text of the first column of every row, or a fault.
bool Rows(sqlite3* db, const std::string& sql, int column, std::vector<std::string>& out, std::string& fault) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
    fault = sqlite3_errmsg(db);
    return false;
  }
  Statement stmt(raw, &sqlite3_finalize);
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    // The caller picks the column: 0 holds the quick check's verdict, 1 holds the column name in
    // table_info.
    const unsigned char* text = sqlite3_column_text(raw, column);
    out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  // The loop also ends on an error, so only SQLITE_DONE means that the rows are complete.
  if (rc != SQLITE_DONE) {
    fault = sqlite3_errmsg(db);
    return false;
  }
  return true;
}

bool Check(const std::string& path, std::string& fault) {
  sqlite3* raw = nullptr;
  // Read-only mode does not create a missing file, so a wrong path fails here.
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // Owned before the result is tested, because SQLite can hand back a handle that needs closing
  // even when the open fails.
  Database db(raw, &sqlite3_close_v2);
  if (rc != SQLITE_OK) {
    fault = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return false;
  }
  std::vector<std::string> verdict;
  if (!Rows(raw, "PRAGMA quick_check", 0, verdict, fault)) return false;
  if (verdict.size() != 1 || verdict[0] != "ok") {
    fault = "quick check: " + (verdict.empty() ? std::string("no answer") : verdict[0]);
    return false;
  }
  for (const std::string* table : {&CommonData::simpleWordsTable, &CommonData::mediumWordsTabel, &CommonData::masterWordsTabel}) {
    std::vector<std::string> columns;
    if (!Rows(raw, "PRAGMA table_info(" + *table + ")", 1, columns, fault)) return false;
    // This must come before the name test, which indexes up to position 10.
    if (columns.size() != kColumnCount) {
      fault = "table " + *table + " has " + std::to_string(columns.size()) + " columns, not " + std::to_string(kColumnCount);
      return false;
    }
    for (const auto& [position, name] : kNamedColumns)
      if (columns[position] != name) {
        fault = "table " + *table + " column " + std::to_string(position) + " is \"" + columns[position] + "\", not \"" + name + "\"";
        return false;
      }
  }
  return true;
}

}  // namespace

bool WordDatabaseCheck::IsSound(const std::string& path, std::string* fault) {
  std::string why;
  bool sound = Check(path, why);
  // Written on success too, which leaves the caller's string empty.
  if (fault) *fault = why;
  return sound;
}

}  // namespace Quillmere
