#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "foundation/Singleton.h"
#include "foundation/SqliteReader.h"

namespace Quillmere {

// One open (or closed) database file.
class SqliteConnection {
 public:
  explicit SqliteConnection(std::string path) : path_(std::move(path)) {}
  ~SqliteConnection() { Close(); }
  bool Open();
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  sqlite3* db() const { return db_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  sqlite3* db_ = nullptr;
};

// The only way into the word database: connections cached by file name, a query builder
// over the game's own table and column names with bound values, and transactions. There
// is one current connection, reader and transaction; a query closes the reader of the
// query before it. Failures are logged and swallowed: callers get null, false or 0.
class MySQLiteHelper : public Singleton<MySQLiteHelper> {
 public:
  // Connections. A null folder means the writable data folder; a password is not supported
  // by this build and makes the connect fail when given.
  SqliteConnection* GetConnectionWith(const std::string& dbName, const std::optional<std::string>& directoryPath = {},
                                      const std::optional<std::string>& password = {});
  SqliteConnection* CreateDatabase(const std::string& dbName, const std::optional<std::string>& directoryPath = {},
                                   const std::optional<std::string>& password = {});
  static std::string GetDbStrBuilder(const std::string& dbName, const std::optional<std::string>& directoryPath = {},
                                     const std::optional<std::string>& password = {});
  void CloseConnection(const std::string& dbName);
  void CloseConnection(const std::string& dbName, bool removeConnection);
  void CloseAllConnections();

  // Runs SQL text (logged) with optional bound values; the reader, or null on failure.
  SqliteReader* ExecuteQuery(const std::string& queryString, const std::vector<SqlValue>& para = {});

  // The query builder.
  bool CheckTableExist(const std::string& tableName);
  bool CreateTable(const std::string& tableName, const std::vector<std::string>& colNames,
                   const std::vector<std::string>& constraints, const std::vector<std::string>& colTypes);
  bool DeleteTable(const std::string& tableName);
  int64_t GetItemCountOfTable(const std::string& tableName, const std::vector<SqlCondition>& conditions = {},
                              bool isLinkStrAND = true);
  SqliteReader* ReadFullTable(const std::string& tableName);
  SqliteReader* ReadSpecificRowsOfTable(const std::string& tableName, const std::optional<std::string>& fieldName,
                                        const std::vector<SqlCondition>& conditions, bool isLinkStrAND);
  SqliteReader* InsertValues(const std::string& tableName, const std::vector<SqlValue>& values);
  SqliteReader* AddColumnToTable(const std::string& tableName, const std::string& colName, const std::string& colType);
  SqliteReader* RenameTable(const std::string& oriTableName, const std::string& newTableName);
  SqliteReader* UpdateValues(const std::string& tableName, const std::vector<std::string>& cols,
                             const std::vector<SqlValue>& values, const std::vector<SqlCondition>& conditions,
                             bool isLinkStrAND);
  SqliteReader* DeleteSpecificRows(const std::string& tableName, const std::vector<SqlCondition>& conditions,
                                   bool isLinkStrAND);
  SqliteReader* DeleteAllDataFromTable(const std::string& tableName);
  SqliteReader* CreateIndex(const std::string& indexName, const std::string& tableName,
                            const std::vector<std::string>& columnNames, bool unique);
  void CheckFiledNames(const std::string& tableName, const std::vector<std::string>& fieldNameStrs);

  // Whether the transaction began; whether it committed. A failing statement inside a
  // transaction abandons it, and the end then reports false.
  bool BeginTransaction();
  bool EndTransaction();
  void RollBack();

  // Copies the read-only data folder's files whose names match the pattern ("*" and "?")
  // into the writable data folder, each read through a web request; a file already there
  // is kept unless overrideIfExist. Acts only on the phone platforms, whose shipped files
  // can be read only that way; elsewhere it ends at once.
  engine::Routine PersistDatabases(std::string fileNameModel, bool overrideIfExist);

  // The WHERE part of a builder query and the values its placeholders take.
  static std::string BuildConditions(const std::vector<SqlCondition>& conditions, bool isLinkStrAND,
                                     std::vector<SqlValue>& boundValues);

  // The SQL text of the last query run.
  const std::string& m_command() const { return command_; }
  SqliteConnection* m_connection() const { return current_; }
  SqliteReader* m_reader() const { return reader_.get(); }
  bool m_transaction() const { return inTransaction_; }

 private:
  friend class Singleton<MySQLiteHelper>;
  MySQLiteHelper() = default;

  SqliteConnection* Connect(const std::string& dbName, const std::optional<std::string>& directoryPath,
                            const std::optional<std::string>& password, bool checkFile);
  // Table and column names come from the game's constants; anything but a plain
  // identifier is refused.
  static bool IsIdentifier(const std::string& name);
  bool CheckIdentifiers(std::initializer_list<const std::string*> names);
  void ReleaseCurrent();

  std::map<std::string, std::unique_ptr<SqliteConnection>> connectionDic_;
  SqliteConnection* current_ = nullptr;
  std::unique_ptr<SqliteReader> reader_;
  std::string command_;
  bool inTransaction_ = false;
};

}  // namespace Quillmere
