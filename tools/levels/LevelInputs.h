#pragma once
#include <string>
#include <vector>

#include "model/Count.h"

namespace Quillmere::tools {

// What the level generator reads from content/levels: the seed and, for bands of map
// indices, the tile set, the floor size in room slots and how many events of each kind
// a floor gets ("LevelGenerator.json"); and which sprite numbers of a tile set are floor,
// wall and decoration ("tiles.json").
struct LevelInputs {
  struct Band {
    int firstMapIndex = 0;
    int lastMapIndex = 0;
    std::string tileSet;
    Count slotsAcross{2, 2};
    Count slotsDown{2, 2};
    int wordDoorPercent = 30;
    Count keyDoors;
    Count keyDoorType;
    Count switchDoors;
    Count monsters;
    Count characters;
    Count items;
    Count goldPacks;
    Count pots;
    Count buckets;
    Count treasures;
    Count crystals;
    Count billboards;
    Count savePoints;
    Count traps;
    Count decorations;
    std::vector<int> itemIds;
    std::vector<int> goldBoxItemIds;

    template <class V> void Fields(V& v) {
      v("firstMapIndex", firstMapIndex);
      v("lastMapIndex", lastMapIndex);
      v("tileSet", tileSet);
      v("slotsAcross", slotsAcross);
      v("slotsDown", slotsDown);
      v("wordDoorPercent", wordDoorPercent);
      v("keyDoors", keyDoors);
      v("keyDoorType", keyDoorType);
      v("switchDoors", switchDoors);
      v("monsters", monsters);
      v("characters", characters);
      v("items", items);
      v("goldPacks", goldPacks);
      v("pots", pots);
      v("buckets", buckets);
      v("treasures", treasures);
      v("crystals", crystals);
      v("billboards", billboards);
      v("savePoints", savePoints);
      v("traps", traps);
      v("decorations", decorations);
      v("itemIds", itemIds);
      v("goldBoxItemIds", goldBoxItemIds);
    }
  };
  struct Tiles {
    std::vector<int> floor;
    std::vector<int> wall;
    std::vector<int> decoration;

    template <class V> void Fields(V& v) {
      v("floor", floor);
      v("wall", wall);
      v("decoration", decoration);
    }
  };

  int seed = 0;
  std::vector<Band> bands;
  Tiles tiles;

  template <class V> void Fields(V& v) {
    v("seed", seed);
    v("bands", bands);
  }
};

}  // namespace Quillmere::tools
