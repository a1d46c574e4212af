#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Quillmere {

// The cells of the current floor where the mini-map's fog was cleared: one entry per
// cell at column + row x mapWidth, 1 when cleared. Held by the catalogue, saved in
// "CurrentMapMiniMapRecord.json".
struct MiniMapRecord {
  int mapIndex = 0;
  int mapWidth = 0;
  int mapHeight = 0;
  std::vector<int> recordArray;

  MiniMapRecord() = default;
  MiniMapRecord(int mapIndex, int width, int height);

  template <class V> void Fields(V& v) {
    v("mapIndex", mapIndex);
    v("mapWidth", mapWidth);
    v("mapHeight", mapHeight);
    v("recordArray", recordArray);
  }

  // The record of the file, or null. A size outside 0 to 1024 counts as 0; a recordArray that is
  // not width x height long is replaced by that many zeros; both logged with the file.
  static std::shared_ptr<MiniMapRecord> Load(const std::string& file);
};

}  // namespace Quillmere
