#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Quillmere {

// A value bound to a statement parameter: NULL, integer, real or text.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;

// One condition of a builder query: an SQL fragment over the game's own column names
// with "?" placeholders, and the values bound to them in order, e.g.
// {"wordLength=?", {5}} or {"spell=?", {word}}. Values never become SQL text.
struct SqlCondition {
  std::string fragment;
  std::vector<SqlValue> values;

  SqlCondition(const char* f) : fragment(f) {}
  SqlCondition(std::string f, std::vector<SqlValue> v = {}) : fragment(std::move(f)), values(std::move(v)) {}
};

// The rows of one query, read forward. The word-database layer owns it; a caller
// borrows it until the next query, which closes it.
class SqliteReader {
 public:
  SqliteReader(sqlite3_stmt* stmt, bool hasRow) : stmt_(stmt), pendingRow_(hasRow) {}
  ~SqliteReader() { Close(); }
  SqliteReader(const SqliteReader&) = delete;
  SqliteReader& operator=(const SqliteReader&) = delete;

  // Moves to the next row; false at the end, after an error or once closed.
  bool Read();
  bool IsClosed() const { return stmt_ == nullptr; }
  void Close();

  int FieldCount() const;
  int64_t GetInt64(int column) const;
  int GetInt32(int column) const { return static_cast<int>(GetInt64(column)); }
  double GetDouble(int column) const;
  std::string GetString(int column) const;
  bool IsNull(int column) const;

 private:
  bool ValidColumn(int column) const;
  sqlite3_stmt* stmt_;
  bool pendingRow_;
  bool onRow_ = false;
};

}  // namespace Quillmere
