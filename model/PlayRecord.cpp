/*
 * Condenses a run into counters, battle values, a score and a grade. The constructor recomputes
 * the player, passes the counters to SetRunSummary and then copies the values, equipment and
 * skills. SetRunSummary works out the percentage before the points and the points before the
 * grade, since each step uses the one before.
 */
#include "model/PlayRecord.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/CommonData.h"
#include "model/Player.h"
#include "model/ShortDate.h"

namespace Quillmere {

PlayRecord::PlayRecord(bool finish, std::string die) : finishGame(finish), dieFrom(std::move(die)) {
  Player* p = Player::mainPlayer();
  if (!p) return;
  // Without this the values copied below could predate the latest change of equipment or skills.
  p->ResetBattleAgentProperties(false);
  SetRunSummary(p->maxUnlockLevelIndex, p->currentExploreStartDateString, p->totaldefeatMonsterCount,
                p->learnedWordsCountInCurrentExplore, p->correctWordsCountInCurrentExplore);
  maxHealth = p->maxHealth();
  maxMana = p->maxMana();
  attack = p->attack();
  magicAttack = p->magicAttack();
  armor = p->armor();
  magicResist = p->magicResist();
  armorDecrease = p->armorDecrease();
  magicResistDecrease = p->magicResistDecrease();
  dodge = p->dodge();
  crit = p->crit();
  extraGold = p->extraGold();
  extraExperience = p->extraExperience();
  healthRecovery = p->healthRecovery();
  magicRecovery = p->magicRecovery();
  // A negative itemId marks a slot without a real piece. Pieces are copied by value, so later
  // changes to the player's own leave the record alone.
  for (const std::shared_ptr<Equipment>& piece : p->allEquipedEquipments)
    if (piece && piece->itemId >= 0) equipedEquipments.push_back(*piece);
  for (const SkillModel& skill : p->allLearnedSkillsRecord)
    if (skill.skillId > 0) learnedSkillRecords.push_back(skill);
}

void PlayRecord::SetRunSummary(int maxUnlockLevelIndex, const std::string& startDate, int defeated, int learned, int correct) {
  // Turns the index into a floor number, 11 into 12, held at maxLevelIndex.
  maxExploreLevel = std::min(maxUnlockLevelIndex + 1, CommonData::maxLevelIndex);
  // The first day counts, so a run of less than a whole day gives 1.
  totalExploreDays = ShortDate::WholeDaysSince(startDate) + 1;
  totalDefeatMonsterCount = defeated;
  totalLearnedWordCount = learned;
  // The zero test prevents a division by zero. The division cuts: 2 right of 3 gives 66.
  learnCorrectPercentageX100 = learned == 0 ? 0 : static_cast<int>(static_cast<int64_t>(correct) * 100 / learned);
  evaluatePoint = EvaluatePoint(totalDefeatMonsterCount, totalLearnedWordCount, learnCorrectPercentageX100);
  evaluateString = EvaluateString(evaluatePoint);
}

// Example: 50 monsters and 200 words at 80 percent give 15 + 128 = 143, grade "E".
int PlayRecord::EvaluatePoint(int defeatMonsterCount, int learnedWordCount, int correctPercentageX100) {
  int monsterPart = static_cast<int>(static_cast<float>(defeatMonsterCount) * 0.3f);
  // Wider arithmetic gives the same result on every real run and no overflow on damaged counters.
  int64_t wordPart = static_cast<int64_t>(learnedWordCount) * correctPercentageX100 * correctPercentageX100 / 10000;
  int64_t sum = monsterPart + wordPart;
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The bounds must stay in rising order, since the first one above the points wins: 99 is "F", 100
// is "E".
std::string PlayRecord::EvaluateString(int point) {
  static const std::pair<int, const char*> grades[] = {{100, "F"},  {300, "E"},  {550, "D"},   {850, "C"},
                                                       {1250, "B"}, {1700, "A"}, {2200, "S"}, {2750, "SS"}};
  for (const auto& [below, grade] : grades)
    if (point < below) return grade;
  return "SSS";
}

}  // namespace Quillmere
