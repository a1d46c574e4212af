#pragma once

namespace Quillmere {

// What a level-file tile or event shows on the mini-map; stored as an integer.
enum class MiniMapDisplayType {
  Wall = 0,
  Door = 1,
  KeyDoor = 2,
  Ladder = 3,
  Hole = 4,
  Exit = 5,
  ReturnExit = 6,
  Pot = 7,
  Bucket = 8,
  TreasureBox = 9,
  Crystal = 10,
  NPC = 11,
  Goldpack = 12,
  Item = 13,
};

}  // namespace Quillmere
