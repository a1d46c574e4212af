#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/art/Image.h"

namespace art {

// Cuts pictures out of the dungeon tile sheets. A source names one picture:
//   "floor:18,0"      the 32 x 32 cell at column 18, row 0 of floor.png
//   "feat=0,5"        that cell keeping only the figure at its centre, in its place: for
//                     decorations that overhang into their neighbours' cells
//   "player@48,1200"  the figure around that pixel of player.png (for packed sheets whose
//                     pictures are not on the 32-pixel grid): the connected opaque pixels
//                     within 17 pixels of it, cropped to their bounds
//   "main%40,560"     the same, joining pixels through their sides only: tightly packed
//                     items whose outlines meet at a corner come apart
//   "gui#28,32,28,32" the side-joined figure at the centre of the rectangle at x 28, y 32,
//                     28 wide and 32 high (at most 34 square), for pictures that touch
//                     their neighbours
// Any source may end in "*rrggbb" to recolour the picture in that colour, keeping its
// shading ("main%40,560*ff3030").
// List fields may also use a column range, "floor:18-25,0" or "feat=0-7,5", for eight cells in a row.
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
