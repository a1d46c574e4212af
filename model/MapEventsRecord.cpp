/*
 * Keeps what has happened on each map: triggered event cells, finished spell and diary, and
 * rewards still waiting. The static methods take the whole record list and find the map's record
 * by its index; for a map without a record, changes do nothing and questions answer false or
 * empty. LoadList builds the list with one record for each index from 0 to maxLevelIndex, so that
 * lookups within that range succeed afterwards.
 */
#include "model/MapEventsRecord.h"

#include <algorithm>

#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "foundation/Rounding.h"

namespace Quillmere {

namespace {

// A template so that const and mutable lists share one search, giving a const or mutable pointer
// to match. The pointer aims into the vector and must not be kept across a change to the list.
template <class Records>
auto* FindRecord(Records& records, int mapIndex) {
  auto it = std::find_if(records.begin(), records.end(), [&](const MapEventsRecord& r) { return r.mapIndex == mapIndex; });
  return it == records.end() ? nullptr : &*it;
}

}  // namespace

// Compares with Vector2's own ==, not by rounded cell as ContainsCell does.
void AddPositionOnce(std::vector<engine::Vector2>& positions, engine::Vector2 pos) {
  if (std::find(positions.begin(), positions.end(), pos) == positions.end()) positions.push_back(pos);
}

// Rounds both sides, so a stored 2.9999 still matches cell 3 after float noise.
bool ContainsCell(const std::vector<engine::Vector2>& positions, engine::Vector2 pos) {
  return std::any_of(positions.begin(), positions.end(), [&](engine::Vector2 p) {
    return RoundToInt(p.x) == RoundToInt(pos.x) && RoundToInt(p.y) == RoundToInt(pos.y);
  });
}

MapEventsRecord::MapEventsRecord(int index, std::vector<engine::Vector2> positions, bool spell, bool diary)
    : mapIndex(index), triggeredEventPositions(std::move(positions)), spellFinish(spell), diaryFinish(diary) {}

void MapEventsRecord::AddEventTriggeredRecord(std::vector<MapEventsRecord>& records, int mapIndex, engine::Vector2 eventPos) {
  if (MapEventsRecord* r = FindRecord(records, mapIndex)) AddPositionOnce(r->triggeredEventPositions, eventPos);
}

bool MapEventsRecord::IsMapEventTriggered(const std::vector<MapEventsRecord>& records, int mapIndex, engine::Vector2 eventPos) {
  const MapEventsRecord* r = FindRecord(records, mapIndex);
  return r && ContainsCell(r->triggeredEventPositions, eventPos);
}

bool MapEventsRecord::IsSpellFinish(const std::vector<MapEventsRecord>& records, int mapIndex) {
  const MapEventsRecord* r = FindRecord(records, mapIndex);
  return r && r->spellFinish;
}

bool MapEventsRecord::IsDiaryFinish(const std::vector<MapEventsRecord>& records, int mapIndex) {
  const MapEventsRecord* r = FindRecord(records, mapIndex);
  return r && r->diaryFinish;
}

void MapEventsRecord::SpellFinishAtMapIndex(std::vector<MapEventsRecord>& records, int mapIndex) {
  if (MapEventsRecord* r = FindRecord(records, mapIndex)) r->spellFinish = true;
}

void MapEventsRecord::DiaryFinishAtMapIndex(std::vector<MapEventsRecord>& records, int mapIndex) {
  if (MapEventsRecord* r = FindRecord(records, mapIndex)) r->diaryFinish = true;
}

// Equal rewards are not merged: two of the same item on one cell make two entries, which
// RemoveWaitingReward takes off one at a time.
void MapEventsRecord::AddWaitingReward(std::vector<MapEventsRecord>& records, int mapIndex, engine::Vector2 cell,
                                       const Item& item) {
  if (MapEventsRecord* r = FindRecord(records, mapIndex)) r->waitingRewards.push_back(WaitingReward::Of(cell, item));
}

void MapEventsRecord::RemoveWaitingReward(std::vector<MapEventsRecord>& records, int mapIndex, engine::Vector2 cell,
                                          const Item& item) {
  MapEventsRecord* r = FindRecord(records, mapIndex);
  if (!r) return;
  auto it = std::find_if(r->waitingRewards.begin(), r->waitingRewards.end(),
                         [&](const WaitingReward& w) { return w.Holds(cell, item); });
  if (it != r->waitingRewards.end()) r->waitingRewards.erase(it);
}

// Matches a stored entry by position, type and item, without needing a live Item, and removes just
// the first match.
void MapEventsRecord::RemoveWaitingEntry(std::vector<MapEventsRecord>& records, int mapIndex, const WaitingReward& entry) {
  MapEventsRecord* r = FindRecord(records, mapIndex);
  if (!r) return;
  auto it = std::find_if(r->waitingRewards.begin(), r->waitingRewards.end(), [&](const WaitingReward& w) {
    return w.position == entry.position && w.itemType == entry.itemType && w.item == entry.item;
  });
  if (it != r->waitingRewards.end()) r->waitingRewards.erase(it);
}

// Returns a copy, so a caller can walk it while removing entries from the record.
std::vector<WaitingReward> MapEventsRecord::WaitingRewardsOf(const std::vector<MapEventsRecord>& records, int mapIndex) {
  const MapEventsRecord* r = FindRecord(records, mapIndex);
  return r ? r->waitingRewards : std::vector<WaitingReward>{};
}

// The result is in index order, with list[i].mapIndex equal to i. With a maxLevelIndex of 2 and
// read indices 2, 0, 2, 5, the last two are reported, 0 and the first 2 are kept, and 1 is made
// fresh.
std::vector<MapEventsRecord> MapEventsRecord::LoadList(const std::string& file) {
  std::optional<std::vector<MapEventsRecord>> parsed = DataHandler::LoadDataToModelsWithPath<MapEventsRecord>(file, kMostRecordsInFile);
  // A file that gave no list is handed to KeepAside, then treated as an empty one.
  if (!parsed) DataHandler::KeepAside(file);
  std::vector<MapEventsRecord> read = std::move(parsed).value_or(std::vector<MapEventsRecord>{});
  std::vector<MapEventsRecord> list;
  std::vector<bool> seen(CommonData::maxLevelIndex + 1, false);
  for (size_t i = 0; i < read.size(); ++i) {
    int index = read[i].mapIndex;
    // The range tests must come first, because seen has no element for an index outside 0 to
    // maxLevelIndex.
    if (index < 0 || index > CommonData::maxLevelIndex || seen[index]) {
      engine::Log::Warning(file + ": /Items/" + std::to_string(i) + "/mapIndex " + std::to_string(index) +
                           (index < 0 || index > CommonData::maxLevelIndex ? " is out of range" : " repeats") + ", dropped");
      // Nothing is erased from read. The entry drops out because the loop below asks only for
      // indices in range and FindRecord returns the first of any repeats.
      continue;
    }
    seen[index] = true;
  }
  // With nothing read, all records are fresh, and a warning for each map would say nothing useful.
  bool anyRead = !read.empty();
  for (int index = 0; index <= CommonData::maxLevelIndex; ++index) {
    if (const MapEventsRecord* r = FindRecord(read, index)) {
      list.push_back(*r);
    } else {
      if (anyRead) engine::Log::Warning(file + ": /Items has no record of map index " + std::to_string(index) + ", made a fresh one");
      list.emplace_back(index, std::vector<engine::Vector2>{}, false, false);
    }
  }
  return list;
}

}  // namespace Quillmere
