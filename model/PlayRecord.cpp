#include "model/PlayRecord.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/CommonData.h"
#include "model/ShortDate.h"

namespace Quillmere {

void PlayRecord::SetRunSummary(int maxUnlockLevelIndex, const std::string& startDate, int defeated, int learned, int correct) {
  maxExploreLevel = std::min(maxUnlockLevelIndex + 1, CommonData::maxLevelIndex);
  totalExploreDays = ShortDate::WholeDaysSince(startDate) + 1;
  totalDefeatMonsterCount = defeated;
  totalLearnedWordCount = learned;
  learnCorrectPercentageX100 = learned == 0 ? 0 : static_cast<int>(static_cast<int64_t>(correct) * 100 / learned);
  evaluatePoint = EvaluatePoint(totalDefeatMonsterCount, totalLearnedWordCount, learnCorrectPercentageX100);
  evaluateString = EvaluateString(evaluatePoint);
}

int PlayRecord::EvaluatePoint(int defeatMonsterCount, int learnedWordCount, int correctPercentageX100) {
  int monsterPart = static_cast<int>(static_cast<float>(defeatMonsterCount) * 0.3f);
  // Wider arithmetic gives the same result on every real run and no overflow on damaged counters.
  int64_t wordPart = static_cast<int64_t>(learnedWordCount) * correctPercentageX100 * correctPercentageX100 / 10000;
  int64_t sum = monsterPart + wordPart;
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string PlayRecord::EvaluateString(int point) {
  static const std::pair<int, const char*> grades[] = {{100, "F"},  {300, "E"},  {550, "D"},   {850, "C"},
                                                       {1250, "B"}, {1700, "A"}, {2200, "S"}, {2750, "SS"}};
  for (const auto& [below, grade] : grades)
    if (point < below) return grade;
  return "SSS";
}

}  // namespace Quillmere
