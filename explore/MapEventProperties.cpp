/*
 * Turns the text properties of a level-file event into numbers, flags and cells. The typed readers
 * all fetch through Text and separate two cases: an absent property quietly gives the default,
 * while a malformed one is logged through LogBad first.
 */
#include "explore/MapEventProperties.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "model/KVPair.h"
#include "model/VyrMapData.h"

namespace Quillmere {

namespace {

void LogBad(const MapAttachedInfoTile& tile, const std::string& key, const std::string& value) {
  engine::Log::Warning("level file: event \"" + tile.type + "\" at (" + std::to_string(tile.position.x) + ", " +
                       std::to_string(tile.position.y) + "): property \"" + key + "\" has a bad value \"" + value +
                       "\"; the default is used");
}

}  // namespace

std::optional<std::string> MapEventProperties::Text(const MapAttachedInfoTile& tile, const std::string& key) {
  return KVPair::GetPropertyStringWithKey(key, tile.properties);
}

int MapEventProperties::Int(const MapAttachedInfoTile& tile, const std::string& key, int fallback) {
  std::optional<std::string> text = Text(tile, key);
  if (!text) return fallback;
  int value = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The whole text must be a number: "12a" stops early and is refused, as are an empty text, a
  // leading space or plus sign, and a value too large for int.
  if (ec != std::errc() || end != text->data() + text->size()) {
    LogBad(tile, key, *text);
    return fallback;
  }
  return value;
}

bool MapEventProperties::Bool(const MapAttachedInfoTile& tile, const std::string& key, bool fallback) {
  std::optional<std::string> text = Text(tile, key);
  if (!text) return fallback;
  std::string lower = *text;
  // The unsigned char parameter matters: std::tolower is undefined for negative char values, which
  // non-ASCII bytes can be.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  LogBad(tile, key, *text);
  return fallback;
}

engine::Vector3 MapEventProperties::Cell(const MapAttachedInfoTile& tile, const std::string& key, int mapHeight) {
  std::optional<std::string> text = Text(tile, key);
  if (!text || text->empty() || *text == "-1") return {-1, -1, -1};
  // The row is flipped: "3_2" on a map 10 high gives (3, 7, 0), since 10 - 2 - 1 is 7.
  std::optional<engine::Vector2> cell = VyrMapData::CellFromPropertyText(*text, mapHeight);
  if (!cell) {
    LogBad(tile, key, *text);
    return {-1, -1, -1};
  }
  return {cell->x, cell->y, 0};
}

}  // namespace Quillmere
