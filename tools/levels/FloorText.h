#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "model/KVPair.h"

namespace Quillmere::tools {

// How a level file's texts and positions read: boolean and integer property texts,
// "x_y" cells counted from the top row, whole-number cells inside the map, and the step
// of a facing (0 up, 1 down, 2 left, 3 right). Shared by the floor generator and checks.
struct FloorText {
  static std::optional<bool> Bool(const std::string& text);
  static std::optional<int> Int(const std::string& text);
  // Integers joined by "_", empty parts skipped; null when a part is not an integer or none is left.
  static std::optional<std::vector<int>> IntList(const std::string& text);
  // The cell index x + y * columns of an "x_y" text, or null when it names no cell of the map.
  static std::optional<int> CellOfText(const std::string& text, int columns, int rows);
  // The cell index of a tile position: null unless both axes are whole numbers inside the map.
  static std::optional<int> CellOfPosition(engine::Vector2 position, int columns, int rows);
  // "x_y" for the cell (x, y) of a map with this many rows.
  static std::string TextOfCell(int x, int y, int rows);
  static std::optional<std::string> Property(const std::vector<KVPair>& properties, const std::string& key);
  // The neighbour of a cell one step toward the facing; null off the map or for another facing.
  static std::optional<int> Step(int cell, int facing, int columns, int rows);
};

}  // namespace Quillmere::tools
