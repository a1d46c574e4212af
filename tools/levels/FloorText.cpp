/*
 * Turns property texts and tile positions into checked values, with null for whatever does not
 * parse or lies off the map. Cell texts count rows from the top while cell indices count from the
 * bottom, so both conversions need the map's row count.
 */
#include "tools/levels/FloorText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "model/VyrMapData.h"

namespace Quillmere::tools {

std::optional<bool> FloorText::Bool(const std::string& text) {
  std::string lower = text;
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

std::optional<int> FloorText::Int(const std::string& text) {
  int value = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12a", " 12" and "+12" give null, as does a number too
  // large for int.
  if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<int>> FloorText::IntList(const std::string& text) {
  std::vector<int> values;
  size_t start = 0;
  // The last part ends at text.size(), which moves start past the end and stops the loop. "3__7"
  // gives 3 and 7.
  while (start <= text.size()) {
    size_t end = std::min(text.find('_', start), text.size());
    if (end > start) {
      std::optional<int> v = Int(text.substr(start, end - start));
      if (!v) return std::nullopt;
      values.push_back(*v);
    }
    start = end + 1;
  }
  if (values.empty()) return std::nullopt;
  return values;
}

std::optional<int> FloorText::CellOfText(const std::string& text, int columns, int rows) {
  std::optional<engine::Vector2> cell = VyrMapData::CellFromPropertyText(text, rows);
  if (!cell) return std::nullopt;
  return CellOfPosition(*cell, columns, rows);
}

std::optional<int> FloorText::CellOfPosition(engine::Vector2 p, int columns, int rows) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::floor(p.x) != p.x || std::floor(p.y) != p.y) return std::nullopt;
  // The range is compared as float before the casts, since casting a float that does not fit an
  // int is undefined.
  if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(columns) || p.y >= static_cast<float>(rows)) return std::nullopt;
  return static_cast<int>(p.x) + static_cast<int>(p.y) * columns;
}

// With 20 rows, the cell (4, 3) reads "4_16".
std::string FloorText::TextOfCell(int x, int y, int rows) { return std::to_string(x) + "_" + std::to_string(rows - y - 1); }

std::optional<std::string> FloorText::Property(const std::vector<KVPair>& properties, const std::string& key) {
  return KVPair::GetPropertyStringWithKey(key, properties);
}

std::optional<int> FloorText::Step(int cell, int facing, int columns, int rows) {
  static constexpr int kDx[] = {0, 0, -1, 1};
  static constexpr int kDy[] = {1, -1, 0, 0};
  if (facing < 0 || facing > 3 || columns <= 0) return std::nullopt;
  // Splitting into x and y keeps a step from wrapping into the next row: with 20 columns, left of
  // cell 20 is null, not 19. The cell passed in must itself be on the map.
  int x = cell % columns + kDx[facing], y = cell / columns + kDy[facing];
  if (x < 0 || y < 0 || x >= columns || y >= rows) return std::nullopt;
  return x + y * columns;
}

}  // namespace Quillmere::tools
