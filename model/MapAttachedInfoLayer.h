#pragma once
#include <string>
#include <vector>

#include "model/MapAttachedInfoTile.h"

namespace Quillmere {

// An event layer of a level file; its name is not interpreted.
struct MapAttachedInfoLayer {
  std::string layerName;
  std::vector<MapAttachedInfoTile> tileDatas;

  MapAttachedInfoLayer() = default;
  MapAttachedInfoLayer(std::string name, std::vector<MapAttachedInfoTile> tiles) : layerName(std::move(name)), tileDatas(std::move(tiles)) {}

  template <class V> void Fields(V& v) {
    v("layerName", layerName);
    v("tileDatas", tileDatas);
  }
};

}  // namespace Quillmere
