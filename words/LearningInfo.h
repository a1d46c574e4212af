#pragma once
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/VyrWord.h"
#include "foundation/WordType.h"

namespace Quillmere {

class MySQLiteHelper;

// The learning statistics of the current word list and the learning order that chooses
// the words a player meets next. Keeps no state: every call reads the settings record
// and the word database afresh. A plain single instance.
class LearningInfo : public Singleton<LearningInfo> {
 public:
  // The settings' word list; Simple when no service root exists.
  WordType currentWordType() const;
  // "SIMPLE", "MEDIUM" or "MASTER" for the current word list; empty for any other type.
  std::string GetCurrentLearningWordsTabelName() const;

  int totalWordCount() const { return GetTotalWordsCount(); }
  int learnedWordCount() const { return GetCurrentLearnedWordsCount(); }
  int ungraspedWordCount() const { return GetWrongWordsCount(); }
  // Rows of the current table; 0 when the table does not exist.
  int GetTotalWordsCount() const;
  // Rows of the current table with "learnedTimes>0"; 0 when the table does not exist.
  int GetCurrentLearnedWordsCount() const;
  // Rows of the current table with "ungraspTimes>=1"; 0 when the table does not exist.
  int GetWrongWordsCount() const;

  // Word lists in the table's row order; empty when the table does not exist.
  std::vector<VyrWord> GetAllLearnedWords() const;
  std::vector<VyrWord> GetAllGraspedWord() const;
  std::vector<VyrWord> GetAllFamiliarWord() const;
  std::vector<VyrWord> GetAllUnfamiliarWord() const;
  std::vector<VyrWord> GetAllUngraspedWords() const;

  // The learning order for count words on the connection the caller holds open: the
  // currently unmastered words first, in row order, then random words of the lowest
  // learnedTimes tier; a tier too small for the rest is first raised by one, written at
  // once. Always count slots: the words found come first, slots without a word stay
  // empty (wordId 0, no spelling), as when the table is empty or missing.
  static std::vector<VyrWord> GetWordsInLearningOrder(MySQLiteHelper& db, const std::string& table, int count);

 private:
  friend class Singleton<LearningInfo>;
  LearningInfo() = default;

  int CountRowsWhere(const char* condition) const;
  std::vector<VyrWord> WordsWhere(std::initializer_list<const char*> conditions) const;
};

}  // namespace Quillmere
