#pragma once
#include <string>
#include <vector>

#include "model/Equipment.h"
#include "model/SkillModel.h"

namespace Quillmere {

// The summary of one finished game with its score and grade. The end-of-game transition
// fills one from the player, the catalogue's list grows by it and is saved in
// "PlayRecords.json"; the play-records screen lists them.
struct PlayRecord {
  int maxExploreLevel = 0;
  int totalExploreDays = 0;
  int totalDefeatMonsterCount = 0;
  int totalLearnedWordCount = 0;
  int learnCorrectPercentageX100 = 0;
  int maxHealth = 0;
  int maxMana = 0;
  int attack = 0;
  int magicAttack = 0;
  int armor = 0;
  int magicResist = 0;
  int armorDecrease = 0;
  int magicResistDecrease = 0;
  float dodge = 0;
  float crit = 0;
  int extraGold = 0;
  int extraExperience = 0;
  int healthRecovery = 0;
  int magicRecovery = 0;
  std::vector<Equipment> equipedEquipments;
  std::vector<SkillModel> learnedSkillRecords;
  bool finishGame = false;
  std::string dieFrom;
  int evaluatePoint = 0;
  std::string evaluateString;

  PlayRecord() = default;
  // The summary of the present run from the main player (recomputed first, health and
  // mana kept); without a player only the two arguments are set.
  PlayRecord(bool finishGame, std::string dieFrom);

  template <class V> void Fields(V& v) {
    v("maxExploreLevel", maxExploreLevel);
    v("totalExploreDays", totalExploreDays);
    v("totalDefeatMonsterCount", totalDefeatMonsterCount);
    v("totalLearnedWordCount", totalLearnedWordCount);
    v("learnCorrectPercentageX100", learnCorrectPercentageX100);
    v("maxHealth", maxHealth);
    v("maxMana", maxMana);
    v("attack", attack);
    v("magicAttack", magicAttack);
    v("armor", armor);
    v("magicResist", magicResist);
    v("armorDecrease", armorDecrease);
    v("magicResistDecrease", magicResistDecrease);
    v("dodge", dodge);
    v("crit", crit);
    v("extraGold", extraGold);
    v("extraExperience", extraExperience);
    v("healthRecovery", healthRecovery);
    v("magicRecovery", magicRecovery);
    v("equipedEquipments", equipedEquipments);
    v("learnedSkillRecords", learnedSkillRecords);
    v("finishGame", finishGame);
    v("dieFrom", dieFrom);
    v("evaluatePoint", evaluatePoint);
    v("evaluateString", evaluateString);
  }

  // The run's progress part of the summary, from the player's counters: deepest floor,
  // days, monsters, words and the right-answer percent; then the score and grade.
  void SetRunSummary(int maxUnlockLevelIndex, const std::string& currentExploreStartDateString, int totaldefeatMonsterCount,
                     int learnedWordsCountInCurrentExplore, int correctWordsCountInCurrentExplore);

  // Monsters x 0.3 (single precision, cut) plus words x P x P / 10000, P the percent.
  static int EvaluatePoint(int defeatMonsterCount, int learnedWordCount, int correctPercentageX100);
  // "F" below 100 up to "SSS" from 2750.
  static std::string EvaluateString(int evaluatePoint);
};

}  // namespace Quillmere
