#pragma once
#include <string>

namespace Quillmere {

// One word-learning title: what it asks of the player and the gold it pays once.
struct LearnTitleQualification {
  int totalWordsCount = 0;
  float totalCorrectPercentage = 0;
  int continuousCorrectWordCount = 0;
  std::string title;
  std::string qualificationNeed;
  int rewardGold = 0;

  LearnTitleQualification() = default;
  LearnTitleQualification(int words, float ratio, int run, std::string t, std::string need, int gold)
      : totalWordsCount(words), totalCorrectPercentage(ratio), continuousCorrectWordCount(run),
        title(std::move(t)), qualificationNeed(std::move(need)), rewardGold(gold) {}

  // The index in CommonData's table of the title the player has just earned with the
  // settings' word list, now marked earned, or -1. A candidate from the player's counters
  // is confirmed on the word table (the driver's recorded answers written first); counts
  // that differ are corrected and the titles tried once more on them. At most one title
  // per check, the lowest first.
  static int CheckLearnTitleQualification();

  template <class V> void Fields(V& v) {
    v("totalWordsCount", totalWordsCount);
    v("totalCorrectPercentage", totalCorrectPercentage);
    v("continuousCorrectWordCount", continuousCorrectWordCount);
    v("title", title);
    v("qualificationNeed", qualificationNeed);
    v("rewardGold", rewardGold);
  }
};

}  // namespace Quillmere
