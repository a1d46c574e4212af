#pragma once
#include <optional>

#include "model/VyrMapData.h"
#include "tools/levels/LevelInputs.h"

namespace Quillmere::tools {

// Makes the level file of a map index from the generator inputs: rooms and passages on a
// grid, tiles of the band's tile set, and the events the floors it can be dealt to need,
// each placed so that it stays reachable from the start without a key. The same inputs
// always give the same floor. Owned by the level build for one run.
class LevelGenerator {
 public:
  explicit LevelGenerator(const LevelInputs& inputs) : inputs_(inputs) {}

  // Null when no band of the inputs covers the map index.
  std::optional<VyrMapData> Generate(int mapIndex) const;

 private:
  const LevelInputs& inputs_;
};

}  // namespace Quillmere::tools
