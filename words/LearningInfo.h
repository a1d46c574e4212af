#pragma once
#include <string>

#include "foundation/Singleton.h"
#include "foundation/WordType.h"

namespace Quillmere {

// The learning statistics of the current word list. Keeps no state: every call reads the
// settings record and the word database afresh. A plain single instance.
class LearningInfo : public Singleton<LearningInfo> {
 public:
  // The settings' word list; Simple when no service root exists.
  WordType currentWordType() const;
  // "SIMPLE", "MEDIUM" or "MASTER" for the current word list; empty for any other type.
  std::string GetCurrentLearningWordsTabelName() const;

  int learnedWordCount() const { return GetCurrentLearnedWordsCount(); }
  int ungraspedWordCount() const { return GetWrongWordsCount(); }
  // Rows of the current table with "learnedTimes>0"; 0 when the table does not exist.
  int GetCurrentLearnedWordsCount() const;
  // Rows of the current table with "ungraspTimes>=1"; 0 when the table does not exist.
  int GetWrongWordsCount() const;

 private:
  friend class Singleton<LearningInfo>;
  LearningInfo() = default;

  int CountRowsWhere(const char* condition) const;
};

}  // namespace Quillmere
