/*
 * Builds a floor's content record and tells from the floor index alone whether the floor has a
 * boss, a wise man or a diary paper. The forms without an argument pass on the main player's
 * floor.
 */
#include "model/VyrGameLevelData.h"

#include <algorithm>
#include <array>

#include "model/Player.h"

namespace Quillmere {

VyrGameLevelData::VyrGameLevelData(int index, std::vector<int> pot, std::vector<int> bucket, std::vector<int> box,
                                   std::vector<int> monsters, int boss, Count gold, std::vector<int> bookMonsters)
    : gameLevelIndex(index),
      itemIdsInPot(std::move(pot)),
      itemIdsInBucket(std::move(bucket)),
      itemIdsInNormalTreasureBox(std::move(box)),
      monsterIds(std::move(monsters)),
      bossId(boss),
      monsterIdsOfCurrentLevel(std::move(bookMonsters)),
      goldAmountRange(gold) {}

// Indexes count from 0, so 4, 9 and 14 are boss floors. Without the lower bound -1 would pass too,
// as (-1 + 1) % 5 is 0.
bool VyrGameLevelData::IsBossLevel(int currentLevelIndex) { return currentLevelIndex >= 0 && (currentLevelIndex + 1) % 5 == 0; }

bool VyrGameLevelData::HasWiseMan(int currentLevelIndex) {
  static constexpr std::array<int, 22> floors = {0, 2, 4, 6, 9, 12, 14, 17, 19, 21, 24, 26, 29, 31, 34, 37, 39, 42, 44, 47, 49, 50};
  return std::find(floors.begin(), floors.end(), currentLevelIndex) != floors.end();
}

bool VyrGameLevelData::HasDiaryPaper(int currentLevelIndex) {
  // True for floor 0 and the boss floors 4 to 44; boss floor 49 fails the limit.
  return currentLevelIndex == 0 || (IsBossLevel(currentLevelIndex) && currentLevelIndex < 45);
}

namespace {
// The -1 makes all three questions answer false.
int CurrentFloorOrNone() {
  Player* player = Player::mainPlayer();
  return player ? player->currentLevelIndex : -1;
}
}  // namespace

bool VyrGameLevelData::IsBossLevel() { return IsBossLevel(CurrentFloorOrNone()); }
bool VyrGameLevelData::HasWiseMan() { return HasWiseMan(CurrentFloorOrNone()); }
bool VyrGameLevelData::HasDiaryPaper() { return HasDiaryPaper(CurrentFloorOrNone()); }

}  // namespace Quillmere
