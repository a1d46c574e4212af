#pragma once
#include <vector>

#include "model/Count.h"

namespace Quillmere {

// The content of one floor, addressed by floor number: what pots, buckets and normal
// treasure boxes hold, its monsters and boss, the monster book's kinds and the gold of a
// gold pack. The catalogue reads the list of "GameLevelDatas.json", entry k for floor k.
struct VyrGameLevelData {
  int gameLevelIndex = 0;
  std::vector<int> itemIdsInPot;
  std::vector<int> itemIdsInBucket;
  std::vector<int> itemIdsInNormalTreasureBox;
  std::vector<int> monsterIds;
  int bossId = 0;
  std::vector<int> monsterIdsOfCurrentLevel;
  Count goldAmountRange;

  VyrGameLevelData() = default;
  VyrGameLevelData(int gameLevelIndex, std::vector<int> itemIdsInPot, std::vector<int> itemIdsInBucket,
                   std::vector<int> itemIdsInNormalTreasureBox, std::vector<int> monsterIds, int bossId,
                   Count goldAmountRange, std::vector<int> monsterIdsOfCurrentLevel);

  template <class V> void Fields(V& v) {
    v("gameLevelIndex", gameLevelIndex);
    v("itemIdsInPot", itemIdsInPot);
    v("itemIdsInBucket", itemIdsInBucket);
    v("itemIdsInNormalTreasureBox", itemIdsInNormalTreasureBox);
    v("monsterIds", monsterIds);
    v("bossId", bossId);
    v("monsterIdsOfCurrentLevel", monsterIdsOfCurrentLevel);
    v("goldAmountRange", goldAmountRange);
  }

  // Questions the floor builder asks about the player's current floor.
  static bool IsBossLevel(int currentLevelIndex);
  static bool HasWiseMan(int currentLevelIndex);
  static bool HasDiaryPaper(int currentLevelIndex);
  // The same for the main player's current floor; false without a player.
  static bool IsBossLevel();
  static bool HasWiseMan();
  static bool HasDiaryPaper();
};

}  // namespace Quillmere
