/*
 * Builds, queries and loads the record of the current floor. Load brings the slot arrays to their
 * fixed lengths, while CheckRecordValid decides whether a record can be used at all. Load does not
 * call that check, so a loaded record still has to pass it.
 */
#include "model/CurrentMapEventsRecord.h"

#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "model/MapEventsRecord.h"

namespace Quillmere {

namespace {

constexpr engine::Vector2 kNoCell{-1, -1};

// An empty array is left empty on purpose, because CheckRecordValid rejects the record by it;
// padding would make a record without slots look valid. With a count of 4, three entries gain one
// empty slot and six lose their last two.
template <class T>
void FitSlots(std::vector<T>& slots, size_t count, const T& empty, const std::string& file, const char* field) {
  if (slots.empty() || slots.size() == count) return;
  engine::Log::Warning(file + ": /" + field + " holds " + std::to_string(slots.size()) + " entries, not " +
                       std::to_string(count) + "; fitted with empty slots");
  slots.resize(count, empty);
}

}  // namespace

CurrentMapEventsRecord::CurrentMapEventsRecord(int index, std::vector<engine::Vector2> positions)
    : mapIndex(index),
      triggeredEventPositions(std::move(positions)),
      npcPosArray(kNpcSlots, kNoCell),
      npcArray(kNpcSlots),
      puzzleDoorPosArray(kPuzzleDoors, kNoCell) {}

void CurrentMapEventsRecord::AddEventTriggeredRecord(int, engine::Vector2 eventPos) {
  // Added through the once-only helper, so repeating an event does not grow the list.
  AddPositionOnce(triggeredEventPositions, eventPos);
}

bool CurrentMapEventsRecord::IsMapEventTriggered(int, engine::Vector2 eventPos) const {
  return ContainsCell(triggeredEventPositions, eventPos);
}

bool CurrentMapEventsRecord::CheckRecordValid(const CurrentMapEventsRecord* record) {
  return record && record->mapIndex >= 0 && record->mapIndex <= CommonData::maxLevelIndex && !record->npcPosArray.empty() &&
         !record->npcArray.empty() && !record->puzzleDoorPosArray.empty();
}

std::shared_ptr<CurrentMapEventsRecord> CurrentMapEventsRecord::Load(const std::string& file) {
  auto record = DataHandler::LoadDataToSingleModelWithPath<CurrentMapEventsRecord>(file);
  if (!record) return nullptr;
  FitSlots(record->npcPosArray, kNpcSlots, kNoCell, file, "npcPosArray");
  FitSlots(record->npcArray, kNpcSlots, VyrNPC{}, file, "npcArray");
  FitSlots(record->puzzleDoorPosArray, kPuzzleDoors, kNoCell, file, "puzzleDoorPosArray");
  return record;
}

}  // namespace Quillmere
