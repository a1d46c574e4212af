#pragma once
#include <vector>

#include "tools/levels/LevelRandom.h"

namespace Quillmere::tools {

// The rooms and passages of one generated floor: a grid of room slots, each holding one
// room, joined along a random spanning tree by corridors, word doors and open door pairs,
// with extra links between neighbours as key doors, switch doors and loop corridors.
// Every room is reachable from every other through the tree, so key and switch doors are
// never needed. Made by the level generator for one map index and dropped after it.
class FloorLayout {
 public:
  enum class Cell : char { None, Wall, Floor };
  enum class Link { Corridor, WordDoor, OpenDoor, SwitchDoor, KeyDoor };
  struct Room {
    int x0, y0, x1, y1;  // floor cells, both corners included
  };
  // Two doors facing each other across a wall; a door's direction points at its pair.
  struct DoorPair {
    int a, b;
    int directionA, directionB;
    Link kind;
  };
  struct Options {
    int slotsAcross = 2, slotsDown = 2;
    int keyDoors = 0, switchDoors = 0;
    int wordDoorPercent = 30;
  };

  static constexpr int kSlot = 10;

  FloorLayout(LevelRandom& random, const Options& options);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  Cell At(int x, int y) const { return cells_[x + y * columns_]; }
  const std::vector<Room>& rooms() const { return rooms_; }
  const std::vector<DoorPair>& doors() const { return doors_; }
  // Floor cells outside the rooms (corridors, door cells and the stubs behind doors).
  const std::vector<int>& passageCells() const { return passages_; }
  int startRoom() const { return startRoom_; }
  // The room farthest from the start room along the tree.
  int exitRoom() const { return exitRoom_; }

 private:
  struct Edge {
    int from, to;  // room indices; `to` lies right of or above `from`
    bool vertical;
  };

  void PlaceRooms(LevelRandom& random);
  std::vector<Edge> SpanningTree(LevelRandom& random, std::vector<Edge>& extra);
  void Carve(LevelRandom& random, const Edge& edge, Link kind);
  bool DoorFits(const Edge& edge) const;
  void SetFloor(int x, int y, bool passage);
  void ChooseStartAndExit(LevelRandom& random, const std::vector<Edge>& tree);
  void AddWalls();

  Options options_;
  int columns_, rows_;
  std::vector<Cell> cells_;
  std::vector<Room> rooms_;
  std::vector<DoorPair> doors_;
  std::vector<int> passages_;
  int startRoom_ = 0, exitRoom_ = 0;
};

}  // namespace Quillmere::tools
