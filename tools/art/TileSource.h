#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/art/Image.h"

namespace art {

// Cuts pictures out of the dungeon tile sheets. A source names one picture:
//   "floor:18,0"      the 32 x 32 cell at column 18, row 0 of floor.png
//   "player@48,1200"  the figure around that pixel of player.png (for packed sheets whose
//                     pictures are not on the 32-pixel grid): the connected opaque pixels
//                     within 17 pixels of it, cropped to their bounds
// List fields may also use a column range, "floor:18-25,0", for eight cells in a row.
// Sheets load once from the tile folder and stay cached. Owned by the art build.
class TileSource {
 public:
  explicit TileSource(std::string tileDir) : tileDir_(std::move(tileDir)) {}

  // The picture, or an empty image with error set (bad text, missing sheet, blank cut).
  Image Cut(const std::string& source, std::string* error);
  // Expands column ranges; a malformed range stays as it is (Cut then reports it).
  static std::vector<std::string> Expand(const std::string& source);

 private:
  const Image* Sheet(const std::string& name, std::string* error);
  std::string tileDir_;
  std::map<std::string, Image> sheets_;
};

}  // namespace art
