/*
 * Answers questions about the current word list by querying its database table, and picks the
 * words to study next. The statistics calls funnel into CountRowsWhere or WordsWhere, which take
 * the table name from the settings, open the connection, query and close it again.
 * GetWordsInLearningOrder instead works on a connection and table handed in by its caller, and it
 * may write to the table while choosing.
 */
#include "words/LearningInfo.h"

#include <algorithm>

#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/MySQLiteHelper.h"
#include "foundation/MyTool.h"

namespace Quillmere {

namespace {

// Holds when the two counters are equal and above zero: 3 and 3 match, 3 and 2 do not, and the
// second test keeps out rows still at 0 and 0.
constexpr const char* kUnmastered = "learnedTimes=ungraspTimes AND learnedTimes>0";

// Appends the reader's rows to the free slots from index on; returns the next free index.
size_t ReadInto(SqliteReader* reader, std::vector<VyrWord>& words, size_t index) {
  while (reader && index < words.size() && reader->Read()) words[index++] = MyTool::GetWordFromReader(*reader);
  return index;
}

}  // namespace

WordType LearningInfo::currentWordType() const {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->gameDataCenter) return GameSettings{}.wordType;
  return gm->gameDataCenter->gameSettings().wordType;
}

std::string LearningInfo::GetCurrentLearningWordsTabelName() const {
  switch (currentWordType()) {
    case WordType::Simple: return CommonData::simpleWordsTable;
    case WordType::Medium: return CommonData::mediumWordsTabel;
    case WordType::Master: return CommonData::masterWordsTabel;
  }
  // Reached for a type outside the three cases; CountRowsWhere and WordsWhere take the empty name
  // as "no table" and return before opening a connection.
  return "";
}

// A null condition counts all rows. Once the connection is open there is a single way out, so a
// missing table still reaches CloseConnection.
int LearningInfo::CountRowsWhere(const char* condition) const {
  std::string table = GetCurrentLearningWordsTabelName();
  if (table.empty()) return 0;
  MySQLiteHelper* db = MySQLiteHelper::Instance();
  if (!db->GetConnectionWith(CommonData::dataBaseName)) return 0;
  std::vector<SqlCondition> conditions;
  if (condition) conditions.emplace_back(condition);
  int count = db->CheckTableExist(table) ? static_cast<int>(db->GetItemCountOfTable(table, conditions, true)) : 0;
  db->CloseConnection(CommonData::dataBaseName);
  return count;
}

std::vector<VyrWord> LearningInfo::WordsWhere(std::initializer_list<const char*> conditions) const {
  std::vector<VyrWord> out;
  std::string table = GetCurrentLearningWordsTabelName();
  if (table.empty()) return out;
  MySQLiteHelper* db = MySQLiteHelper::Instance();
  if (!db->GetConnectionWith(CommonData::dataBaseName)) return out;
  if (db->CheckTableExist(table)) {
    std::vector<SqlCondition> list(conditions.begin(), conditions.end());
    // Rows are copied into out while the connection is still open, because the reader depends on
    // it.
    SqliteReader* reader = db->ReadSpecificRowsOfTable(table, std::nullopt, list, true);
    while (reader && reader->Read()) out.push_back(MyTool::GetWordFromReader(*reader));
  }
  db->CloseConnection(CommonData::dataBaseName);
  return out;
}

int LearningInfo::GetTotalWordsCount() const { return CountRowsWhere(nullptr); }

int LearningInfo::GetCurrentLearnedWordsCount() const { return CountRowsWhere("learnedTimes>0"); }

int LearningInfo::GetWrongWordsCount() const { return CountRowsWhere("ungraspTimes>=1"); }

std::vector<VyrWord> LearningInfo::GetAllLearnedWords() const { return WordsWhere({"learnedTimes>0"}); }

// Overlaps with GetAllUngraspedWords: a word with learnedTimes 3 and ungraspTimes 1 is in both
// lists.
std::vector<VyrWord> LearningInfo::GetAllGraspedWord() const { return WordsWhere({"learnedTimes>ungraspTimes"}); }

std::vector<VyrWord> LearningInfo::GetAllFamiliarWord() const {
  return WordsWhere({"learnedTimes>0", "isFamiliar=1"});
}

std::vector<VyrWord> LearningInfo::GetAllUnfamiliarWord() const {
  return WordsWhere({"learnedTimes>0", "isFamiliar=0"});
}

std::vector<VyrWord> LearningInfo::GetAllUngraspedWords() const { return WordsWhere({"ungraspTimes>=1"}); }

std::vector<VyrWord> LearningInfo::GetWordsInLearningOrder(MySQLiteHelper& db, const std::string& table, int count) {
  // The slots exist from the start, so each early return below still hands back the promised size;
  // a negative count gives an empty vector.
  std::vector<VyrWord> words(count > 0 ? static_cast<size_t>(count) : 0);
  if (words.empty() || table.empty() || !db.CheckTableExist(table)) return words;
  SqliteReader* reader = db.ExecuteQuery("SELECT learnedTimes FROM " + table + " ORDER BY learnedTimes ASC LIMIT 1");
  if (!reader || !reader->Read()) return words;  // an empty table has no lowest tier
  int64_t lowest = reader->GetInt64(0);
  const int64_t n = count;
  // The unmastered words are read at once, up to n: fewer than n read means that is how
  // many there are, so they need not be counted first.
  auto readUnmastered = [&](int64_t limit) {
    return ReadInto(db.ExecuteQuery("SELECT * FROM " + table + " WHERE " + kUnmastered + " LIMIT ?", {limit}), words, 0);
  };
  size_t next = readUnmastered(n);
  const int64_t unmastered = static_cast<int64_t>(next);
  if (unmastered >= n) return words;
  const int64_t rest = n - unmastered;
  // Example: count 5 with 2 unmastered leaves rest 3. If the lowest tier is 0 and has one row,
  // that row is raised to 1, and up to 3 random words are then drawn from tier 1, which now
  // includes it. The raise happens once, so a merged tier that is still too small leaves empty
  // slots at the end.
  if (db.GetItemCountOfTable(table, {{"learnedTimes=?", {lowest}}}, true) < rest) {
    db.UpdateValues(table, {"learnedTimes"}, {lowest + 1}, {{"learnedTimes=?", {lowest}}}, true);
    ++lowest;
    // The raise can move words out of the unmastered set (or into it), so those read
    // before it are read again, as many as were counted.
    std::fill(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(next), VyrWord{});
    // A row at 1 and 1 becomes 2 and 1 through the raise and drops out. The limit is the old
    // count, not n, so the slots reserved for the rest stay free.
    next = unmastered > 0 ? readUnmastered(unmastered) : 0;
  }
  // ORDER BY and LIMIT travel inside the condition text, so nothing may follow it in the list; the
  // values bind in the order of the question marks.
  ReadInto(db.ReadSpecificRowsOfTable(table, std::nullopt, {{"learnedTimes=? ORDER BY RANDOM() LIMIT ?", {lowest, rest}}},
                                      true),
           words, next);
  return words;
}

}  // namespace Quillmere
