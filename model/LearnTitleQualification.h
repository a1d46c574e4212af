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

  // The index of a learning title the player has just earned, or -1. No title is earned
  // until the learning titles are built.
  static int CheckLearnTitleQualification() { return -1; }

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
