/*
 * Turns word lists into tables of one SQLite file and reads such a file back row by row, both
 * through the shared MySQLiteHelper instance. Writing never builds in place: the database is made
 * in a scratch folder, its finished bytes are loaded, and only those bytes go to the destination.
 * Both directions rely on the same column list, which fixes the order of the inserted values and
 * the layout that reading accepts.
 */
#include "tools/WordDatabase.h"

#include <filesystem>

#include "foundation/CommonData.h"
#include "foundation/MySQLiteHelper.h"
#include "foundation/MyTool.h"
#include "tools/FileUtil.h"

namespace Quillmere::tools {

namespace fs = std::filesystem;

const std::vector<WordDatabase::Column>& WordDatabase::Columns() {
  // Position matters here: WriteTables fills its row in this order, and Read fetches isFamiliar as
  // column 10 counted from 0. Moving an entry means changing both.
  static const std::vector<Column> columns = {
      {"wordId", "INTEGER"},       {"spell", "TEXT"},          {"phoneticSymbol", "TEXT"},
      {"explaination", "TEXT"},    {"sentenceEN", "TEXT"},     {"sentenceCH", "TEXT"},
      {"pronounciationURL", "TEXT"}, {"wordLength", "INTEGER"}, {"learnedTimes", "INTEGER"},
      {"ungraspTimes", "INTEGER"}, {"isFamiliar", "INTEGER"},  {"backupProuounciationURL", "TEXT"},
  };
  return columns;
}

namespace {

bool WriteTables(MySQLiteHelper& db, const std::vector<WordList>& lists) {
  std::vector<std::string> names, types, constraints;
  for (const auto& c : WordDatabase::Columns()) {
    names.push_back(c.name);
    types.push_back(c.type);
    constraints.push_back("");
  }
  for (const auto& list : lists)
    if (!db.CreateTable(list.table, names, constraints, types)) return false;
  // Without an open transaction SQLite would commit each insert on its own, which is far slower
  // for long lists.
  db.BeginTransaction();
  for (const auto& list : lists) {
    // Numbering restarts for each list, so a wordId is unique only within its table.
    int64_t id = 0;
    for (const auto& w : list.entries) {
      std::string url = PronunciationUrl(list.table, w.spell);
      // The length is a byte count. It equals the number of letters because ReadWordList lets only
      // a-z spellings through.
      std::vector<SqlValue> row = {++id, w.spell, w.phoneticSymbol, w.explaination, w.sentenceEN, w.sentenceCH, url,
                                   static_cast<int64_t>(w.spell.size()), int64_t{0}, int64_t{0}, int64_t{0},
                                   BackupPronunciationUrl(list.table, w.spell)};
      if (!db.InsertValues(list.table, row)) return false;
    }
    // The game updates a word's counters by its wordId after every floor.
    if (!db.CreateIndex(list.table + "_wordId", list.table, {"wordId"}, true)) return false;
    // No index on learnedTimes: the game's lists by "learnedTimes>0" come in row order,
    // and such an index would hand them over in learnedTimes order instead.
  }
  if (!db.m_transaction()) return false;
  db.EndTransaction();
  return db.m_connection() != nullptr;
}

}  // namespace

bool WordDatabase::Write(const std::string& dataDir, const std::vector<WordList>& lists, Report& report) {
  const std::string& name = CommonData::dataBaseName;
  const std::string label = "Data/" + name;
  const std::string tempDir = dataDir + "/.word-database";
  std::error_code ec;
  fs::remove_all(tempDir, ec);
  fs::create_directories(tempDir, ec);

  MySQLiteHelper& db = *MySQLiteHelper::Instance();
  db.CloseConnection(name, true);  // a cached connection may point at another folder
  bool ok = db.CreateDatabase(name, tempDir) && WriteTables(db, lists);
  // The connection is closed before the file is read as plain bytes and before its folder is
  // removed.
  db.CloseConnection(name, true);
  std::optional<std::string> bytes = ok ? ReadFileBytes(tempDir + "/" + name) : std::nullopt;
  // When building or reading failed, bytes is empty and the old destination file is left
  // untouched.
  ok = bytes && WriteFileIfChanged(dataDir + "/" + name, *bytes);
  fs::remove_all(tempDir, ec);
  if (!ok) report.Error(label, "/", "could not write the word database");
  return ok;
}

std::optional<WordDatabase::Tables> WordDatabase::Read(const std::string& dataDir,
                                                                              const std::string& label, Report& report) {
  const std::string& name = CommonData::dataBaseName;
  MySQLiteHelper& db = *MySQLiteHelper::Instance();
  db.CloseConnection(name, true);
  if (!db.GetConnectionWith(name, dataDir)) {
    report.Error(label, "/", "missing or can not be opened");
    return std::nullopt;
  }
  // SQLite opens a file without looking at its contents, so a file that is no database shows up
  // only at the first query.
  if (!db.ExecuteQuery("SELECT count(*) FROM sqlite_master")) {
    report.Error(label, "/", "not a readable database");
    db.CloseConnection(name, true);
    return std::nullopt;
  }
  Tables tables;
  for (const std::string& table : WordTableNames()) {
    if (!db.CheckTableExist(table)) {
      report.Error(label, table, "table is missing");
      continue;
    }
    std::vector<std::string> columns;
    // Field 1 of a table_info row is the column's name; field 0 is its position.
    if (SqliteReader* r = db.ExecuteQuery("PRAGMA table_info(" + table + ")"))
      while (r->Read()) columns.push_back(r->GetString(1));
    std::vector<std::string> expected;
    for (const auto& c : Columns()) expected.push_back(c.name);
    // The vectors must agree in names, count and order; the declared types are not compared.
    if (columns != expected) {
      report.Error(label, table, "columns must be the twelve word columns in order");
      continue;
    }
    // Indexing creates the entry even when the table has no rows, so an empty table stays distinct
    // from a rejected one.
    std::vector<WordRow>& rows = tables[table];
    SqliteReader* r = db.ReadFullTable(table);
    while (r && r->Read()) {
      rows.push_back({MyTool::GetWordFromReader(*r), r->GetInt64(10)});
    }
  }
  db.CloseConnection(name, true);
  return tables;
}

}  // namespace Quillmere::tools
