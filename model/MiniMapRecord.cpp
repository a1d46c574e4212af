/*
 * Builds and loads fog grids whose recordArray is exactly mapWidth x mapHeight long. Load repairs
 * the two sides first and then checks the array against the repaired sides, so the order of the
 * two steps matters.
 */
#include "model/MiniMapRecord.h"

#include <algorithm>

#include "foundation/DataHandler.h"

namespace Quillmere {

namespace {
// No floor comes near this; a larger side in a file is damage, not a map.
constexpr int kMaxSide = 1024;
// A negative side counts as 0 and gives no cells; widening before the product keeps it out of int
// arithmetic.
size_t CellCount(int width, int height) { return static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)); }
}  // namespace

MiniMapRecord::MiniMapRecord(int index, int width, int height)
    : mapIndex(index), mapWidth(width), mapHeight(height), recordArray(CellCount(width, height), 0) {}

std::shared_ptr<MiniMapRecord> MiniMapRecord::Load(const std::string& file) {
  auto record = DataHandler::LoadDataToSingleModelWithPath<MiniMapRecord>(file);
  if (!record) return nullptr;
  for (auto [field, value] : {std::pair<const char*, int*>{"mapWidth", &record->mapWidth}, {"mapHeight", &record->mapHeight}}) {
    if (*value >= 0 && *value <= kMaxSide) continue;
    engine::Log::Warning(file + ": /" + field + " is " + std::to_string(*value) + ", outside 0 to " + std::to_string(kMaxSide) + "; taken as 0");
    *value = 0;
  }
  size_t cells = CellCount(record->mapWidth, record->mapHeight);
  if (record->recordArray.size() != cells) {
    engine::Log::Warning(file + ": /recordArray holds " + std::to_string(record->recordArray.size()) + " entries, not " +
                         std::to_string(cells) + "; cleared");
    // A 30 x 20 record that arrives with 500 entries leaves with 600 zeros, so its floor counts as
    // fogged throughout.
    record->recordArray.assign(cells, 0);
  }
  return record;
}

}  // namespace Quillmere
