/*
 * Stateless helpers that turn ids, positions and database rows into what the rest of the game
 * shows or compares. The name lookups subtract their id base and go through one bounds-checked
 * table reader, so an unknown id yields empty text instead of an out-of-range read. The two
 * nearest-point searches share one scan and differ in what they return when nothing qualifies.
 * Table order is therefore part of the contract: inserting or moving an entry renames the ids
 * after it.
 */
#include "foundation/MyTool.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "foundation/CommonData.h"
#include "foundation/Rounding.h"
#include "foundation/SqliteReader.h"

namespace Quillmere {

namespace {

const std::array<const char*, 20> chineseNums = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十",
                                                 "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十"};
const std::array<const char*, 27> normalMonsterNames = {
    "01_skeleton",      "02_alchemist",    "03_berserker",     "04_ghoul",         "05_bloody_warrior", "06_blue_devil",
    "07_armed_warrior", "08_arcane_wizard", "09_death_bear",   "10_explorer",      "11_ice_beast",      "12_fire_wizard",
    "13_orc_warrior",   "14_bloody_wizard", "15_dark_knight",  "16_glutton",       "17_zombie_sword",   "18_dark_parasite",
    "19_butcher",       "20_dark_wizard",   "21_magic_creature", "22_break_orc",   "23_heresy_wizard",  "24_swordsman",
    "25_lava_beast",    "26_death_wolf",    "27_cyclops"};
const std::array<const char*, 10> bossNames = {"01_boss_magic_armor", "02_boss_commando", "03_boss_pharmacist",
                                               "04_boss_forsaken",    "05_boss_lava_beast", "06_boss_earthen",
                                               "07_boss_cyclops",     "08_boss_death",      "09_boss_demon",
                                               "10_boss_dragon"};
const std::array<const char*, 13> npcNames = {"wiseman", "merchant", "ranger",  "thief",   "knight",   "barbarian", "scholar",
                                              "wizard",  "warrior",  "goddess", "samurai", "assassin", "berserker"};
// Indexed by the numeric value of PropertyType. The empty entries at 12, 13, 18 and 19 hold their
// places so that later names keep their index, such as 14 for 额外金钱; removing one would shift the
// names behind it.
const std::array<const char*, 20> propertyNames = {"生命上限", "魔法上限", "攻击", "魔攻", "移动速度", "护甲", "抗性",
                                                   "护甲穿透", "抗性穿透", "暴击", "闪避", "暴击倍率", "", "",
                                                   "额外金钱", "额外经验", "生命回复", "魔法回复", "", ""};

template <size_t N>
std::string At(const std::array<const char*, N>& table, int index) {
  return (index >= 0 && static_cast<size_t>(index) < N) ? table[static_cast<size_t>(index)] : "";
}

}  // namespace

bool MyTool::ApproximatelySameIntPosition2D(engine::Vector3 pos1, engine::Vector3 pos2) {
  return RoundToInt(pos1.x) == RoundToInt(pos2.x) && RoundToInt(pos1.y) == RoundToInt(pos2.y);
}

// Tests a square of 0.1 to either side of pos2, not a circle, so an offset of 0.09 on both axes
// still matches although the distance is about 0.13. z is ignored.
bool MyTool::ApproximatelySamePosition2D(engine::Vector3 pos1, engine::Vector3 pos2) {
  return pos2.x - 0.1f <= pos1.x && pos1.x <= pos2.x + 0.1f && pos2.y - 0.1f <= pos1.y && pos1.y <= pos2.y + 0.1f;
}

engine::Vector3 MyTool::ToPointInCanvas(engine::Vector3 worldPos) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return worldPos;
  engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
  float scaler = CommonData::scalerToPresetResulotion();
  return {screen.x * scaler, screen.y * scaler, worldPos.z};
}

namespace {
// The index of the nearest element that is not the origin itself; -1 when none qualifies.
int NearestIndex(engine::Vector3 oriPos, const std::vector<engine::Vector3>& endPosList) {
  int best = -1;
  float bestDistance = 0;
  for (size_t i = 0; i < endPosList.size(); ++i) {
    float d = engine::Vector3::Distance(oriPos, endPosList[i]);
    // Skips the origin's own entry, which would otherwise win with distance 0 when the list
    // contains the asking position.
    if (d < 0.00001f) continue;
    // The negative index lets the first candidate in whatever its distance, since bestDistance
    // starts at 0. The strict comparison keeps the earlier element on a tie.
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}
}  // namespace

// Returns 0 both when element 0 is nearest and when nothing qualifies, an empty list included, so
// make sure the list has elements before indexing with the result.
int MyTool::FindNearestPosIndex(engine::Vector3 oriPos, const std::vector<engine::Vector3>& endPosList) {
  int index = NearestIndex(oriPos, endPosList);
  return index < 0 ? 0 : index;
}

engine::Vector3 MyTool::FindNearestPos(engine::Vector3 oriPos, const std::vector<engine::Vector3>& endPosList) {
  int index = NearestIndex(oriPos, endPosList);
  return index < 0 ? oriPos : endPosList[static_cast<size_t>(index)];
}

// Covers 1 to 20; 0, negative and larger numbers give empty text.
std::string MyTool::NumberToChinese(int number) { return At(chineseNums, number - 1); }

std::string MyTool::GetMonsterName(int monsterId) {
  if (monsterId < 1) return "";
  // Normal monsters count from 1 and bosses from 101: id 27 gives 27_cyclops and 101 gives
  // 01_boss_magic_armor. Ids 28 to 99, 100 and those above 110 fall outside the tables and give
  // empty text.
  return monsterId <= 99 ? At(normalMonsterNames, monsterId - 1) : At(bossNames, monsterId - 101);
}

std::string MyTool::GetMonsterUIName(int monsterId) {
  std::string name = GetMonsterName(monsterId);
  // Keeps an unknown id empty, so callers can still test for it rather than receive a bare "_UI".
  return name.empty() ? name : name + "_UI";
}

// Unlike monster ids, these count from 0, so the id is the table index itself.
std::string MyTool::GetNpcName(int npcId) { return At(npcNames, npcId); }

std::string MyTool::GetPropertyName(PropertyType type) { return At(propertyNames, static_cast<int>(type)); }

std::string MyTool::GetPropertyValueString(float value) {
  // The size of the value picks the format: 0.25 becomes "25%", while 1 becomes "1" and not
  // "100%".
  if (value > 0.999f) return std::to_string(RoundToInt(value));
  return std::to_string(RoundToInt(value * 100)) + "%";
}

bool MyTool::isIphoneX() {
  engine::Engine* e = engine::Engine::Current();
  // The width is a divisor below, so a missing engine or a width of zero or less answers false
  // first.
  if (!e || e->screenWidth() <= 0) return false;
  return e->screenHeight() / e->screenWidth() > 2;
}

// Arguments follow the column order, so a change to the word table's columns must be repeated
// here. Column 10 is a flag stored as an integer, and just the value 1 counts as true.
VyrWord MyTool::GetWordFromReader(const SqliteReader& reader) {
  return VyrWord(reader.GetInt32(0), reader.GetString(1), reader.GetString(2), reader.GetString(3), reader.GetString(4),
                 reader.GetString(5), reader.GetString(6), reader.GetInt32(7), reader.GetInt32(8), reader.GetInt32(9),
                 reader.GetInt64(10) == 1, reader.GetString(11));
}

}  // namespace Quillmere
