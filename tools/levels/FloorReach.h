#pragma once
#include <vector>

#include "model/MapAttachedInfoTile.h"

namespace Quillmere::tools {

// Which cells of a floor a player can reach from a cell without a key: walking between
// walkable cells, through the events that are walked over (start and save points, traps),
// onto every other event as a goal, and through doors that are open, open on a word, or
// whose switch was reached. Used by the floor checks and by the generator to keep every
// event it places reachable. Cells are indices x + y * columns.
class FloorReach {
 public:
  FloorReach(int columns, int rows, std::vector<bool> walkable, const std::vector<const MapAttachedInfoTile*>& events);

  // One flag per cell: reached from the start cell.
  std::vector<bool> From(int startCell) const;

  // Whether the player walks over an event of this type without stopping on it.
  static bool IsWalkedOver(const std::string& type);

 private:
  enum class Kind { WalkedOver, Goal, Door, SwitchDoor, Switch };
  struct Event {
    Kind kind = Kind::Goal;
    int pair = -1;  // a door's paired door, a switch's gear
  };

  std::vector<bool> Walk(int startCell, const std::vector<bool>& switched) const;
  bool Passable(int cell) const;

  int columns_, rows_;
  std::vector<bool> walkable_;
  std::vector<int> eventAt_;  // index into events_, or -1
  std::vector<Event> events_;
};

}  // namespace Quillmere::tools
