#include "model/LearnTitleQualification.h"

#include <array>

#include "explore/ExploreManager.h"
#include "foundation/CommonData.h"
#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "model/ModelDataSource.h"
#include "model/Player.h"

namespace Quillmere {

namespace {

WordType CurrentWordType() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->gameDataCenter ? gm->gameDataCenter->gameSettings().wordType : WordType::Simple;
}

// The earned flags and the best run of right answers of a word list; none for a type
// that names no list, which earns nothing (its titles could not be marked once).
std::array<bool, Player::kTitleCount>* EarnedOf(Player& p, WordType type, int& bestRun) {
  switch (type) {
    case WordType::Simple: bestRun = p.maxSimpleWordContinuousRightRecord; return &p.titleQualificationsOfSimple;
    case WordType::Medium: bestRun = p.maxMediumWordContinuousRightRecord; return &p.titleQualificationsOfMedium;
    case WordType::Master: bestRun = p.maxMasterWordContinuousRightRecord; return &p.titleQualificationsOfMaster;
    default: bestRun = 0; return nullptr;
  }
}

// The first title in table order not yet earned that the counts qualify for, or -1.
int Candidate(const std::array<bool, Player::kTitleCount>& earned, int learned, int ungrasped, int bestRun) {
  const float share = learned == 0 ? 0.f : static_cast<float>(learned - ungrasped) / static_cast<float>(learned);
  const auto& titles = CommonData::learnTitleQualifications();
  for (size_t i = 0; i < titles.size() && i < Player::kTitleCount; ++i) {
    if (earned[i]) continue;
    const LearnTitleQualification& t = titles[i];
    if (learned >= t.totalWordsCount && share >= t.totalCorrectPercentage && bestRun >= t.continuousCorrectWordCount)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int LearnTitleQualification::CheckLearnTitleQualification() {
  Player* player = Player::mainPlayer();
  if (!player) return -1;
  const WordType type = CurrentWordType();
  // The second pass decides on the table's counts, which the first pass stored.
  for (int pass = 0; pass < 2; ++pass) {
    int bestRun = 0;
    std::array<bool, Player::kTitleCount>* earned = EarnedOf(*player, type, bestRun);
    if (!earned) return -1;
    const int learned = player->totalLearnedWordCount, ungrasped = player->totalUngraspWordCount;
    const int candidate = Candidate(*earned, learned, ungrasped, bestRun);
    if (candidate == -1) return -1;
    if (ExploreManager* em = ExploreManager::Instance()) em->UpdateWordDataBase();
    ModelDataSource& data = ModelDataSource::Current();
    const int tableLearned = data.learnedWordCount(), tableUngrasped = data.ungraspedWordCount();
    if (tableLearned == learned && tableUngrasped == ungrasped) {
      (*earned)[static_cast<size_t>(candidate)] = true;
      return candidate;
    }
    player->totalLearnedWordCount = tableLearned;
    player->totalUngraspWordCount = tableUngrasped;
  }
  return -1;
}

}  // namespace Quillmere
