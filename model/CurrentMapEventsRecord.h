#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "model/VyrNPC.h"

namespace Quillmere {

// What the floor being explored has used up during this visit, the saved state of its
// characters (four slots) and the cells of its two puzzle doors. The catalogue holds the
// one record and saves it in "CurrentMapEventsRecord.json".
struct CurrentMapEventsRecord {
  static constexpr size_t kNpcSlots = 4;
  static constexpr size_t kPuzzleDoors = 2;

  int mapIndex = -1;
  std::vector<engine::Vector2> triggeredEventPositions;
  std::vector<engine::Vector2> npcPosArray;
  std::vector<VyrNPC> npcArray;
  std::vector<engine::Vector2> puzzleDoorPosArray;

  CurrentMapEventsRecord() = default;
  // Empty slots: four (-1, -1) character cells, four default characters, two (-1, -1)
  // puzzle-door cells.
  CurrentMapEventsRecord(int mapIndex, std::vector<engine::Vector2> triggeredEventPositions);

  template <class V> void Fields(V& v) {
    v("mapIndex", mapIndex);
    v("triggeredEventPositions", triggeredEventPositions);
    v("npcPosArray", npcPosArray);
    v("npcArray", npcArray);
    v("puzzleDoorPosArray", puzzleDoorPosArray);
  }

  // The map index is not used: the record is always the current floor's.
  void AddEventTriggeredRecord(int mapIndex, engine::Vector2 eventPos);
  bool IsMapEventTriggered(int mapIndex, engine::Vector2 eventPos) const;
  // Present, map index 0 to maxLevelIndex, and the three slot arrays not empty.
  static bool CheckRecordValid(const CurrentMapEventsRecord* record);
  // The record belongs to no floor.
  void Reset() { mapIndex = -1; }

  // The record of the file, or null when there is none. Slot arrays that are present but
  // of the wrong length are padded with empty slots or cut, logged with the file.
  static std::shared_ptr<CurrentMapEventsRecord> Load(const std::string& file);
};

}  // namespace Quillmere
