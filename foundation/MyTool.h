#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/VyrWord.h"
#include "model/PropertyType.h"

namespace Quillmere {

class SqliteReader;

// Small conversions and lookups shared across the game: grid position tests, asset
// names of monsters and characters by id, property names and value texts, and the
// word-row reader.
class MyTool {
 public:
  static bool ApproximatelySameIntPosition2D(engine::Vector3 pos1, engine::Vector3 pos2);
  static bool ApproximatelySamePosition2D(engine::Vector3 pos1, engine::Vector3 pos2);
  // The main camera's screen point of a world position, scaled onto the 1080 x 1920
  // reference canvas (z kept); the position itself without a main camera.
  static engine::Vector3 ToPointInCanvas(engine::Vector3 worldPos);
  static engine::Vector3 FindNearestPos(engine::Vector3 oriPos, const std::vector<engine::Vector3>& endPosList);
  static int FindNearestPosIndex(engine::Vector3 oriPos, const std::vector<engine::Vector3>& endPosList);
  static std::string NumberToChinese(int number);
  static std::string GetMonsterName(int monsterId);
  static std::string GetMonsterUIName(int monsterId);
  // The empty text for an id outside 0 to 12.
  static std::string GetNpcName(int npcId);
  static std::string GetPropertyName(PropertyType type);
  static std::string GetPropertyValueString(float value);
  static bool isIphoneX();
  // A word from the reader's current row, columns 0 to 11 in the word table's order.
  static VyrWord GetWordFromReader(const SqliteReader& reader);
};

}  // namespace Quillmere
