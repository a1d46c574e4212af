#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "model/WaitingReward.h"

namespace Quillmere {

// What one level file's floor has used up for the whole run: events triggered for good,
// the spell item made and the diary page read; and the won items waiting on its cells
// for room in the bag (absent in older saves: none waiting). The catalogue holds the list of 51 (one
// per map index) and saves it in "MapEventsRecord.json"; the static operations change
// that list in memory.
struct MapEventsRecord {
  int mapIndex = 0;
  std::vector<engine::Vector2> triggeredEventPositions;
  bool spellFinish = false;
  bool diaryFinish = false;
  std::vector<WaitingReward> waitingRewards;

  MapEventsRecord() = default;
  MapEventsRecord(int mapIndex, std::vector<engine::Vector2> triggeredEventPositions, bool spellFinish, bool diaryFinish);

  template <class V> void Fields(V& v) {
    v("mapIndex", mapIndex);
    v("triggeredEventPositions", triggeredEventPositions);
    v("spellFinish", spellFinish);
    v("diaryFinish", diaryFinish);
    v("waitingRewards", waitingRewards);
  }

  // A map index without a record changes nothing and tests false.
  static void AddEventTriggeredRecord(std::vector<MapEventsRecord>& records, int mapIndex, engine::Vector2 eventPos);
  static bool IsMapEventTriggered(const std::vector<MapEventsRecord>& records, int mapIndex, engine::Vector2 eventPos);
  static bool IsSpellFinish(const std::vector<MapEventsRecord>& records, int mapIndex);
  static bool IsDiaryFinish(const std::vector<MapEventsRecord>& records, int mapIndex);
  static void SpellFinishAtMapIndex(std::vector<MapEventsRecord>& records, int mapIndex);
  static void DiaryFinishAtMapIndex(std::vector<MapEventsRecord>& records, int mapIndex);
  // The items waiting on the floor's cells; an entry is removed once collected (the first
  // that holds an equal item on the cell).
  static void AddWaitingReward(std::vector<MapEventsRecord>& records, int mapIndex, engine::Vector2 cell, const Item& item);
  static void RemoveWaitingReward(std::vector<MapEventsRecord>& records, int mapIndex, engine::Vector2 cell,
                                  const Item& item);
  // Removes the first entry equal to the given one (a damaged entry, or one that moved).
  static void RemoveWaitingEntry(std::vector<MapEventsRecord>& records, int mapIndex, const WaitingReward& entry);
  static std::vector<WaitingReward> WaitingRewardsOf(const std::vector<MapEventsRecord>& records, int mapIndex);

  // The list of the file: one record per map index 0 to maxLevelIndex, in index order.
  // Records of other indices and repeats are dropped, missing indices get a fresh record;
  // each repair is logged with the file. A missing file gives 51 fresh records; an
  // unreadable one, or one of more than kMostRecordsInFile records, is kept aside first.
  static constexpr size_t kMostRecordsInFile = 1000;
  static std::vector<MapEventsRecord> LoadList(const std::string& file);
};

// Shared by the floor records: adds a position unless an exactly equal one is there, and
// tests positions by their cell rounded half to even.
void AddPositionOnce(std::vector<engine::Vector2>& positions, engine::Vector2 pos);
bool ContainsCell(const std::vector<engine::Vector2>& positions, engine::Vector2 pos);

}  // namespace Quillmere
