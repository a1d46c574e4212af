/*
 * Walks the rows of one prepared statement and hands out the values of the current row. Read moves
 * the statement forward, and the getters give zero or empty text unless a row is current and the
 * column exists. Close finalizes the statement, after which Read returns false.
 */
#include "foundation/SqliteReader.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace Quillmere {

bool SqliteReader::Read() {
  if (!stmt_) return false;
  // The statement already stands on its first row here, so the first Read only uncovers that row;
  // stepping now would skip it.
  if (pendingRow_) {
    pendingRow_ = false;
    onRow_ = true;
    return true;
  }
  int rc = sqlite3_step(stmt_);
  onRow_ = rc == SQLITE_ROW;
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) engine::Log::Error(std::string("query failed: ") + sqlite3_errstr(rc));
  return onRow_;
}

void SqliteReader::Close() {
  if (stmt_) sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  onRow_ = pendingRow_ = false;
}

int SqliteReader::FieldCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

bool SqliteReader::ValidColumn(int column) const {
  return stmt_ && onRow_ && column >= 0 && column < sqlite3_column_count(stmt_);
}

int64_t SqliteReader::GetInt64(int column) const {
  return ValidColumn(column) ? sqlite3_column_int64(stmt_, column) : 0;
}

double SqliteReader::GetDouble(int column) const {
  return ValidColumn(column) ? sqlite3_column_double(stmt_, column) : 0;
}

std::string SqliteReader::GetString(int column) const {
  if (!ValidColumn(column)) return {};
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  // The byte count is asked after the text, so it measures the UTF-8 form and keeps embedded zero
  // bytes. SQL NULL comes back as a null pointer and becomes an empty string.
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
              : std::string();
}

bool SqliteReader::IsNull(int column) const {
  return !ValidColumn(column) || sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

}  // namespace Quillmere
