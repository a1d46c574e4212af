/*
 * Wraps SQLite for the game: connections are cached by database name, one of them is current, and
 * table operations build SQL text that goes through ExecuteQuery to that one. Values travel as
 * bound parameters, while table and column names are checked and then joined into the text. A
 * single reader is shared, so running a statement ends the previous result. A failed statement
 * closes every connection, after which callers must connect again before further queries can work.
 * PersistDatabases stands apart and copies shipped database files without opening them.
 */
#include "foundation/MySQLiteHelper.h"

#include <fnmatch.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/WebRequest.h"
#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Quillmere {

namespace {

#if defined(__ANDROID__) || (defined(__APPLE__) && TARGET_OS_IPHONE)
// Read only by PersistDatabases, which copies files on Android and iOS and finishes at once
// elsewhere.
constexpr bool kPhonePlatform = true;
#else
constexpr bool kPhonePlatform = false;
#endif

// SQLite's random() and RANDOM() draw from the game's random source, so seeded tests repeat.
void GameRandom(sqlite3_context* ctx, int, sqlite3_value**) {
  // The range spans the int values, negatives included, though the result is handed over as 64
  // bits; SQL that needs an index must reduce it itself.
  sqlite3_result_int64(ctx, engine::Random::Range(INT_MIN, INT_MAX));
}

// Binds values to the statement's question marks in order. SQLite counts parameters from 1, so
// values[0] goes to parameter 1. More values than parameters makes a bind fail and returns false;
// with fewer, the remaining parameters stay NULL.
bool Bind(sqlite3_stmt* stmt, const std::vector<SqlValue>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    int index = static_cast<int>(i) + 1;
    const SqlValue& v = values[i];
    int rc = SQLITE_OK;
    if (std::holds_alternative<int64_t>(v)) rc = sqlite3_bind_int64(stmt, index, std::get<int64_t>(v));
    else if (std::holds_alternative<double>(v)) rc = sqlite3_bind_double(stmt, index, std::get<double>(v));
    else if (std::holds_alternative<std::string>(v)) {
      const std::string& s = std::get<std::string>(v);
      // SQLITE_TRANSIENT makes SQLite take its own copy, because the caller's vector may be gone
      // while the reader still steps the statement.
      rc = sqlite3_bind_text(stmt, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    } else rc = sqlite3_bind_null(stmt, index);
    if (rc != SQLITE_OK) return false;
  }
  return true;
}

}  // namespace

bool SqliteConnection::Open() {
  if (db_) return true;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    engine::Log::Error("can not open database " + path_ + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    // SQLite can hand back a handle even when opening fails, and it has to be closed too; closing
    // null does nothing.
    sqlite3_close_v2(db);
    return false;
  }
  // SQLite keeps functions per connection, so this belongs to each opening, including the
  // reopening of a cached connection.
  sqlite3_create_function(db, "random", 0, SQLITE_UTF8, nullptr, &GameRandom, nullptr, nullptr);
  db_ = db;
  return true;
}

void SqliteConnection::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::string MySQLiteHelper::GetDbStrBuilder(const std::string& dbName, const std::optional<std::string>& directoryPath,
                                            const std::optional<std::string>& password) {
  std::string folder = directoryPath ? *directoryPath : CommonData::persistDataPath();
  std::string text = "data source=" + folder + "/" + dbName;
  // Only the length shows: "abc" becomes "***".
  if (password) text += ";password=" + std::string(password->size(), '*');
  return text;
}

// Shared path of GetConnectionWith and CreateDatabase, which differ in checkFile: true demands an
// existing file, false lets SQLite create one. The cache key is dbName alone, so directoryPath
// counts only while that name is not cached. The returned pointer belongs to the cache and ends
// when its entry is removed.
SqliteConnection* MySQLiteHelper::Connect(const std::string& dbName, const std::optional<std::string>& directoryPath,
                                          const std::optional<std::string>& password, bool checkFile) {
  auto cached = connectionDic_.find(dbName);
  if (cached != connectionDic_.end()) {
    if (checkFile && !cached->second->IsOpen() && !cached->second->Open()) {
      CloseAllConnections();
      return nullptr;
    }
    current_ = cached->second.get();
    if (checkFile) engine::Log::Info("连接到已有数据库");
    return current_;
  }
  if (password) {
    engine::Log::Error("database passwords are not supported");
    return nullptr;
  }
  std::string folder = directoryPath ? *directoryPath : CommonData::persistDataPath();
  // SqliteConnection::Open creates a missing file, so without this scan a mistyped name would
  // yield a new empty database instead of null. Only names ending in ".db" can match, and a folder
  // that cannot be read counts as not found.
  if (checkFile) {
    bool found = false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      if (entry.path().extension() == ".db" && entry.path().filename().string() == dbName) found = true;
    if (!found) {
      engine::Log::Warning("未找到指定名称的数据库");
      return nullptr;
    }
  }
  auto connection = std::make_unique<SqliteConnection>(folder + "/" + dbName);
  if (!connection->Open()) {
    // A failed opening also drops the other cached connections, so pointers obtained earlier must
    // not be used after a null result.
    CloseAllConnections();
    return nullptr;
  }
  current_ = connection.get();
  connectionDic_[dbName] = std::move(connection);
  if (checkFile) engine::Log::Info("连接到新数据库");
  return current_;
}

SqliteConnection* MySQLiteHelper::GetConnectionWith(const std::string& dbName, const std::optional<std::string>& directoryPath,
                                                    const std::optional<std::string>& password) {
  return Connect(dbName, directoryPath, password, true);
}

// An existing file is opened with its contents, not emptied; the name only means that a missing
// one is allowed.
SqliteConnection* MySQLiteHelper::CreateDatabase(const std::string& dbName, const std::optional<std::string>& directoryPath,
                                                 const std::optional<std::string>& password) {
  return Connect(dbName, directoryPath, password, false);
}

// Runs before a connection closes, because the reader holds a statement prepared on a connection.
void MySQLiteHelper::ReleaseCurrent() {
  reader_.reset();
  // Closing the connection abandons an uncommitted transaction.
  inTransaction_ = false;
}

void MySQLiteHelper::CloseConnection(const std::string& dbName) {
  engine::Log::Info("关闭数据库");
  CloseConnection(dbName, true);
}

// With removeConnection false the closed connection stays in the cache, and GetConnectionWith
// opens it again on the next request.
void MySQLiteHelper::CloseConnection(const std::string& dbName, bool removeConnection) {
  auto it = connectionDic_.find(dbName);
  if (it == connectionDic_.end()) return;
  ReleaseCurrent();
  it->second->Close();
  if (current_ == it->second.get()) current_ = removeConnection ? nullptr : current_;
  if (removeConnection) connectionDic_.erase(it);
}

void MySQLiteHelper::CloseAllConnections() {
  engine::Log::Info("关闭所有数据库");
  for (auto& [name, connection] : connectionDic_) {
    ReleaseCurrent();
    connection->Close();
  }
  connectionDic_.clear();
  current_ = nullptr;
}

// Runs one statement and steps it once, which is enough to complete an INSERT or DROP and fetches
// the first row of a SELECT. A non-null result means success, not that rows exist. The reader
// belongs to the helper and is valid until the next ExecuteQuery or close, so rows must be read
// before another helper method is called.
SqliteReader* MySQLiteHelper::ExecuteQuery(const std::string& queryString, const std::vector<SqlValue>& para) {
  engine::Log::Info(queryString);
  command_ = queryString;
  // The old statement must end before the new one runs: CheckTableExist leaves its reader on a
  // row, and SQLite refuses DROP TABLE while a SELECT is still active on the connection.
  if (reader_) reader_->Close();
  reader_.reset();
  if (!current_ || !current_->IsOpen()) {
    engine::Log::Error("query without an open database: " + queryString);
    CloseAllConnections();
    return nullptr;
  }
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(current_->db(), queryString.c_str(), -1, &stmt, nullptr);
  // A failed bind is turned into an error code so that it takes the same clean-up path as a failed
  // prepare or step.
  if (rc == SQLITE_OK && !Bind(stmt, para)) rc = SQLITE_RANGE;
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    // The message belongs to the connection, so it is read before the statement is finalized and
    // the connection closed.
    engine::Log::Error(std::string("query failed: ") + sqlite3_errmsg(current_->db()));
    sqlite3_finalize(stmt);
    CloseAllConnections();
    return nullptr;
  }
  reader_ = std::make_unique<SqliteReader>(stmt, rc == SQLITE_ROW);
  return reader_.get();
}

// Accepts ASCII letters, digits and underscores. Names need this check because SQL parameters can
// stand for values but not for tables or columns.
bool MySQLiteHelper::IsIdentifier(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

bool MySQLiteHelper::CheckIdentifiers(std::initializer_list<const std::string*> names) {
  for (const std::string* n : names) {
    if (!IsIdentifier(*n)) {
      engine::Log::Error("refused a table or column name that is not a plain identifier");
      return false;
    }
  }
  return true;
}

// Joins the fragments and appends their values to boundValues, in the order of their question
// marks. Each fragment needs one value per question mark. No conditions gives empty text, so the
// statement then covers the whole table.
std::string MySQLiteHelper::BuildConditions(const std::vector<SqlCondition>& conditions, bool isLinkStrAND,
                                            std::vector<SqlValue>& boundValues) {
  if (conditions.empty()) return {};
  const std::string link = isLinkStrAND ? "AND" : "OR";
  std::string text = " WHERE ";
  for (const auto& c : conditions) {
    text += c.fragment + " " + link + " ";
    boundValues.insert(boundValues.end(), c.values.begin(), c.values.end());
  }
  // Drop the last link word, keeping the blanks around it.
  text.erase(text.size() - 1 - link.size(), link.size());
  return text;
}

bool MySQLiteHelper::CheckTableExist(const std::string& tableName) {
  // The name is a bound value here, so it needs no identifier check. COUNT yields a row even for a
  // missing table, hence the test of the number rather than of the row.
  SqliteReader* r = ExecuteQuery("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?", {tableName});
  return r && r->Read() && r->GetInt64(0) != 0;
}

// The three lists run in parallel: entry i of each gives the name, type and constraint of column
// i. A column without a constraint still needs an empty string.
bool MySQLiteHelper::CreateTable(const std::string& tableName, const std::vector<std::string>& colNames,
                                 const std::vector<std::string>& constraints, const std::vector<std::string>& colTypes) {
  if (colNames.empty() || colNames.size() != constraints.size() || colNames.size() != colTypes.size()) {
    engine::Log::Warning("类型数量错误");
    return false;
  }
  if (!CheckIdentifiers({&tableName})) return false;
  for (const auto& n : colNames)
    if (!CheckIdentifiers({&n})) return false;
  if (CheckTableExist(tableName)) {
    engine::Log::Warning("-------表" + tableName + "已存在----------");
    return false;
  }
  std::string sql = "CREATE TABLE " + tableName + "( " + colNames[0] + " " + colTypes[0] + " " + constraints[0];
  for (size_t i = 1; i < colNames.size(); ++i) sql += ", " + colNames[i] + " " + colTypes[i] + " " + constraints[i];
  sql += " )";
  ExecuteQuery(sql);
  // Asking the database again covers failure too: a failed CREATE has closed the connection, so
  // this lookup returns false.
  return CheckTableExist(tableName);
}

bool MySQLiteHelper::DeleteTable(const std::string& tableName) {
  if (!CheckIdentifiers({&tableName})) return false;
  if (!CheckTableExist(tableName)) {
    engine::Log::Warning("不存在名为" + tableName + "的表");
    return false;
  }
  ExecuteQuery("DROP TABLE " + tableName);
  return !CheckTableExist(tableName);
}

// Zero stands for an empty match, a refused name and a failed query alike.
int64_t MySQLiteHelper::GetItemCountOfTable(const std::string& tableName, const std::vector<SqlCondition>& conditions,
                                            bool isLinkStrAND) {
  if (!CheckIdentifiers({&tableName})) return 0;
  std::vector<SqlValue> values;
  // ExecuteQuery takes values by reference and reads it only once called, so BuildConditions has
  // filled it by then whatever the order of argument evaluation.
  SqliteReader* r = ExecuteQuery("SELECT COUNT(*) FROM " + tableName + BuildConditions(conditions, isLinkStrAND, values), values);
  return (r && r->Read()) ? r->GetInt64(0) : 0;
}

SqliteReader* MySQLiteHelper::ReadFullTable(const std::string& tableName) {
  if (!CheckIdentifiers({&tableName})) return nullptr;
  return ExecuteQuery("SELECT * FROM " + tableName);
}

SqliteReader* MySQLiteHelper::ReadSpecificRowsOfTable(const std::string& tableName, const std::optional<std::string>& fieldName,
                                                      const std::vector<SqlCondition>& conditions, bool isLinkStrAND) {
  if (!CheckIdentifiers({&tableName})) return nullptr;
  // No field name means all columns. Parentheses are not among the accepted characters, so an
  // expression such as "count(id)" returns null without a query.
  std::string fields = fieldName ? *fieldName : "*";
  // A field list is names separated by commas (and blanks), or "*".
  for (char c : fields)
    if (!(IsIdentifier(std::string(1, c)) || c == ',' || c == ' ' || c == '*')) return nullptr;
  std::vector<SqlValue> values;
  return ExecuteQuery("SELECT " + fields + " FROM " + tableName + BuildConditions(conditions, isLinkStrAND, values), values);
}

// Values follow the table's column order and must cover every column, since no column list is
// written. Three values give "VALUES (?,?,? )".
SqliteReader* MySQLiteHelper::InsertValues(const std::string& tableName, const std::vector<SqlValue>& values) {
  if (!CheckIdentifiers({&tableName}) || values.empty()) return nullptr;
  std::string sql = "INSERT INTO " + tableName + " VALUES (?";
  for (size_t i = 1; i < values.size(); ++i) sql += ",?";
  sql += " )";
  return ExecuteQuery(sql, values);
}

SqliteReader* MySQLiteHelper::AddColumnToTable(const std::string& tableName, const std::string& colName,
                                               const std::string& colType) {
  // The type is checked as an identifier as well, so "VARCHAR(20)" is refused. Testing for the
  // table first returns null without running a statement whose failure would close every
  // connection.
  if (!CheckIdentifiers({&tableName, &colName, &colType}) || !CheckTableExist(tableName)) return nullptr;
  return ExecuteQuery("ALTER TABLE " + tableName + " ADD COLUMN " + colName + " " + colType);
}

SqliteReader* MySQLiteHelper::RenameTable(const std::string& oriTableName, const std::string& newTableName) {
  if (!CheckIdentifiers({&oriTableName, &newTableName}) || !CheckTableExist(oriTableName)) return nullptr;
  return ExecuteQuery("ALTER TABLE " + oriTableName + " RENAME TO " + newTableName);
}

SqliteReader* MySQLiteHelper::UpdateValues(const std::string& tableName, const std::vector<std::string>& cols,
                                           const std::vector<SqlValue>& values, const std::vector<SqlCondition>& conditions,
                                           bool isLinkStrAND) {
  if (cols.size() != values.size() || cols.empty()) {
    engine::Log::Warning("字段数量和赋值数量不匹配");
    return nullptr;
  }
  if (!CheckIdentifiers({&tableName})) return nullptr;
  for (const auto& c : cols)
    if (!CheckIdentifiers({&c})) return nullptr;
  std::string sql = "UPDATE " + tableName + " SET " + cols[0] + " = ?";
  for (size_t i = 1; i < cols.size(); ++i) sql += "," + cols[i] + " = ?";
  // SET values come first and the condition values are appended, matching the text: with two
  // columns and one condition, parameters 1 and 2 are assigned and 3 is compared.
  std::vector<SqlValue> bound = values;
  sql += BuildConditions(conditions, isLinkStrAND, bound);
  return ExecuteQuery(sql, bound);
}

// An empty condition list deletes all rows, as DeleteAllDataFromTable does.
SqliteReader* MySQLiteHelper::DeleteSpecificRows(const std::string& tableName, const std::vector<SqlCondition>& conditions,
                                                 bool isLinkStrAND) {
  if (!CheckIdentifiers({&tableName})) return nullptr;
  std::vector<SqlValue> values;
  return ExecuteQuery("DELETE FROM " + tableName + BuildConditions(conditions, isLinkStrAND, values), values);
}

SqliteReader* MySQLiteHelper::DeleteAllDataFromTable(const std::string& tableName) {
  if (!CheckIdentifiers({&tableName})) return nullptr;
  return ExecuteQuery("DELETE FROM " + tableName);
}

// At least one column is needed: SQLite rejects an index without a column list, and that failure
// closes the connections.
SqliteReader* MySQLiteHelper::CreateIndex(const std::string& indexName, const std::string& tableName,
                                          const std::vector<std::string>& columnNames, bool unique) {
  if (!CheckIdentifiers({&indexName, &tableName})) return nullptr;
  for (const auto& c : columnNames)
    if (!CheckIdentifiers({&c})) return nullptr;
  std::string sql = std::string("CREATE ") + (unique ? "UNIQUE" : "") + " INDEX " + indexName + " ON " + tableName;
  if (!columnNames.empty()) {
    sql += " (" + columnNames[0];
    for (size_t i = 1; i < columnNames.size(); ++i) sql += "," + columnNames[i];
    sql += ")";
  }
  return ExecuteQuery(sql);
}

// Compares the table's columns with the expected names by position and only logs: a different
// count or the first differing name ends the check, and the caller gets no result.
void MySQLiteHelper::CheckFiledNames(const std::string& tableName, const std::vector<std::string>& fieldNameStrs) {
  if (!CheckIdentifiers({&tableName})) return;
  SqliteReader* r = ExecuteQuery("PRAGMA table_info(" + tableName + ")");
  if (!r) return;
  std::vector<std::string> names;
  while (r->Read()) names.push_back(r->GetString(1));
  if (names.size() != fieldNameStrs.size()) {
    engine::Log::Warning("字段数量不一致table:" + std::to_string(names.size()) + "data:" + std::to_string(fieldNameStrs.size()));
    return;
  }
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] != fieldNameStrs[i]) {
      engine::Log::Warning("字段名称不一致/" + names[i] + "/" + fieldNameStrs[i] + "/");
      return;
    }
  }
}

// Transactions do not nest. SQLite rejects a second BEGIN, ExecuteQuery then closes the
// connections, which abandons the open work and clears the flag, so false is returned.
bool MySQLiteHelper::BeginTransaction() {
  if (ExecuteQuery("BEGIN TRANSACTION")) inTransaction_ = true;
  return inTransaction_;
}

bool MySQLiteHelper::EndTransaction() {
  if (!inTransaction_) return false;
  // Cleared before COMMIT runs, so the flag is down whether or not the commit succeeds.
  inTransaction_ = false;
  return ExecuteQuery("COMMIT") != nullptr;
}

// Needs an open transaction: SQLite rejects ROLLBACK outside one, and the failure would close
// every connection.
void MySQLiteHelper::RollBack() {
  inTransaction_ = false;
  ExecuteQuery("ROLLBACK");
}

// Copies the shipped files whose names match a shell pattern such as "*.db" into the writable
// folder, one request at a time. The pattern is taken by value because the routine is suspended
// between files and may outlive the caller's string.
engine::Routine MySQLiteHelper::PersistDatabases(std::string fileNameModel, bool overrideIfExist) {
  if (!kPhonePlatform) co_return;
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(CommonData::originDataPath(), ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && fnmatch(fileNameModel.c_str(), name.c_str(), 0) == 0) names.push_back(name);
  }
  // Directory order is unspecified; sorting makes the copy order repeatable.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string target = CommonData::persistDataPath() + "/" + name;
    // Without the override an existing file is kept, so data the player has already written to it
    // survives.
    if (DataHandler::FileExist(target) && !overrideIfExist) continue;
    const std::string source = CommonData::originDataPath() + "/" + name;
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(source);
    co_await request;
    if (!request || !request->succeeded()) {
      engine::Log::Error("error during persistance " + source + ": " + (request ? request->error() : "no engine"));
      // One failed file is logged and the rest are still copied; the routine returns no result, so
      // the log is the only sign.
      continue;
    }
    // The bytes go into a string by iterator range, which keeps the zero bytes a database file
    // contains.
    const std::vector<uint8_t>& bytes = request->bytes();
    if (!DataHandler::SaveDataString(std::string(bytes.begin(), bytes.end()), target))
      engine::Log::Error("error during persistance " + target + ": the file could not be written");
  }
}

}  // namespace Quillmere
