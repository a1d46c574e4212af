#pragma once
#include <string>
#include <vector>

#include "model/MapTile.h"

namespace Quillmere {

// A tile layer of a level file: "FloorLayer", "WallLayer" or "DecorationLayer".
struct MapLayer {
  std::string layerName;
  std::vector<MapTile> tileDatas;

  MapLayer() = default;
  MapLayer(std::string name, std::vector<MapTile> tiles) : layerName(std::move(name)), tileDatas(std::move(tiles)) {}

  template <class V> void Fields(V& v) {
    v("layerName", layerName);
    v("tileDatas", tileDatas);
  }
};

}  // namespace Quillmere
