/*
 * Takes one level file through its checks in a fixed order and goes on after a finding, so one run
 * can report several errors. The header comes first because the later checks size and index their
 * arrays by the map's sides; a bad side ends the run. The tile layers are then merged into one
 * walk code per cell, and the events of all layers are gathered and mapped to their cells. The
 * remaining checks only read this shared state, so they may change places among themselves but not
 * move ahead of it.
 */
#include "tools/levels/FloorCheck.h"

#include <algorithm>
#include <array>

#include "tools/levels/FloorReach.h"
#include "tools/levels/FloorText.h"

namespace Quillmere::tools {

namespace {

// The sizes of these tables are written out: a size larger than its list leaves null pointers,
// which OneOf would then compare with a string. The messages in CheckHeader and CheckTiles spell
// the tile-set and layer names again and must change with the tables.
constexpr std::array<const char*, 5> kTileSets = {"Dungeon_1", "Dungeon_2", "Dungeon_3", "Dungeon_4", "Dungeon_5"};
constexpr std::array<const char*, 3> kTileLayers = {"FloorLayer", "WallLayer", "DecorationLayer"};
constexpr std::array<const char*, 24> kEventTypes = {
    "playerStart", "playerReturn", "exit",      "return",     "billboard",  "item",         "monster",  "boss",
    "goldPack",    "bucket",       "pot",       "treasure",   "crystal",    "doorGear",     "keyDoorGear", "pressSwitch",
    "thornTrap",   "fireTrap",     "poisonTrap", "npc",       "wordReview", "finalExit",    "rebuildStone", "savePoint"};

template <size_t N>
bool OneOf(const std::string& text, const std::array<const char*, N>& names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return text == n; });
}

bool IsDoor(const std::string& type) { return type == "doorGear" || type == "keyDoorGear"; }

}  // namespace

// The rules, the map and the report are held by reference and must outlive this object; the events
// later point into the map too. Use one object for one Run, since CheckEvents appends to events_
// without clearing it.
FloorCheck::FloorCheck(const FloorRules& rules, int mapIndex, const VyrMapData& map, std::string file, Report& report)
    : rules_(rules), mapIndex_(mapIndex), map_(map), file_(std::move(file)), report_(report), floors_(DealtFloors(mapIndex)) {}

// Indices below 45 are dealt in blocks of five: 17 / 5 * 5 gives 15, so file 17 serves floors 15
// to 19. Files 45 to 48 share one block of four, while 49 and 50 each serve their own floor. An
// index out of range yields no floors, which turns the floor-dependent conditions off.
std::vector<int> FloorCheck::DealtFloors(int mapIndex) {
  std::vector<int> floors;
  if (mapIndex < 0 || mapIndex > kLastMapIndex) return floors;
  int first = mapIndex, last = mapIndex;
  if (mapIndex < 45) first = mapIndex / 5 * 5, last = first + 4;
  else if (mapIndex < 49) first = 45, last = 48;
  for (int f = first; f <= last; ++f) floors.push_back(f);
  return floors;
}

void FloorCheck::Run() {
  if (!CheckHeader()) return;
  CheckTiles();
  CheckEvents();
  CheckCounts();
  CheckBoss();
  CheckCharacters();
  CheckDoors();
  CheckFreeCells();
  CheckReach();
}

// Only a bad side returns false. An unknown tile set is reported but lets the run go on, because
// no array depends on it.
bool FloorCheck::CheckHeader() {
  if (!OneOf(map_.mapTilesImageName, kTileSets))
    Error("/mapTilesImageName", "\"" + map_.mapTilesImageName + "\" is not one of the tile sets Dungeon_1 to Dungeon_5");
  bool ok = true;
  for (auto [key, value] : {std::pair{"/rowCount", map_.rowCount}, std::pair{"/columnCount", map_.columnCount}}) {
    if (value >= 1 && value <= kMaxSide) continue;
    Error(key, std::to_string(value) + " is not a side of 1 to " + std::to_string(kMaxSide) + " cells");
    ok = false;
  }
  columns_ = map_.columnCount;
  rows_ = map_.rowCount;
  return ok;
}

// Walk codes: -2 for a cell without a tile, 1 while its tiles so far can be walked on, -1 once one
// of them blocks. A floor tile gives 1, a blocking wall tile above it -1, and a walkable
// decoration after that leaves -1.
void FloorCheck::CheckTiles() {
  walkCode_.assign(static_cast<size_t>(columns_) * rows_, -2);
  fragmentCell_.assign(walkCode_.size(), false);
  // Stays null when the sprite numbers of this tile set are not known; then only negative indices
  // are reported.
  const std::set<int>* sprites = nullptr;
  if (auto it = rules_.tileIndices.find(map_.mapTilesImageName); it != rules_.tileIndices.end()) sprites = &it->second;
  for (size_t l = 0; l < map_.mapLayers.size(); ++l) {
    const MapLayer& layer = map_.mapLayers[l];
    std::string at = "/mapLayers/" + std::to_string(l);
    // Tiles of an unknown layer are passed over whole, so they add nothing to the walk codes.
    if (!OneOf(layer.layerName, kTileLayers)) {
      Error(at + "/layerName", "\"" + layer.layerName + "\" is not FloorLayer, WallLayer or DecorationLayer");
      continue;
    }
    // Made anew for each layer: tiles may share a cell across layers, but not within one.
    std::vector<bool> taken(walkCode_.size(), false);
    for (size_t t = 0; t < layer.tileDatas.size(); ++t) {
      const MapTile& tile = layer.tileDatas[t];
      std::string tileAt = at + "/tileDatas/" + std::to_string(t);
      std::optional<int> cell = FloorText::CellOfPosition(tile.position, columns_, rows_);
      if (!cell) {
        Error(tileAt + "/position", "is not a whole cell of the " + std::to_string(columns_) + " x " + std::to_string(rows_) + " map");
        continue;
      }
      if (taken[*cell]) Error(tileAt + "/position", "a second tile on the same cell of this layer");
      taken[*cell] = true;
      if (tile.tileIndex < 0 || (sprites && !sprites->count(tile.tileIndex)))
        Error(tileAt + "/tileIndex", "names no sprite " + map_.mapTilesImageName + "_" + std::to_string(tile.tileIndex));
      int& code = walkCode_[*cell];
      if (code == -2 || code == 1) code = tile.canWalk ? 1 : -1;
      // Letters need bare floor, so a tile of another layer takes the cell away even when it can
      // be walked on. Layers count in file order here.
      if (layer.layerName == "FloorLayer") fragmentCell_[*cell] = fragmentCell_[*cell] || tile.canWalk;
      else fragmentCell_[*cell] = false;
    }
  }
}

// All events are collected before the first is examined, so events_ no longer grows while
// references and indices into it are in use.
void FloorCheck::CheckEvents() {
  eventAt_.assign(walkCode_.size(), -1);
  for (size_t l = 0; l < map_.attachedInfoLayers.size(); ++l) {
    const auto& tiles = map_.attachedInfoLayers[l].tileDatas;
    for (size_t t = 0; t < tiles.size(); ++t)
      events_.push_back({&tiles[t], static_cast<int>(l), "/attachedInfoLayers/" + std::to_string(l) + "/tileDatas/" + std::to_string(t)});
  }
  for (size_t i = 0; i < events_.size(); ++i) {
    Event& e = events_[i];
    if (!OneOf(e.tile->type, kEventTypes)) Error(e.pointer + "/type", "\"" + e.tile->type + "\" is not an event type");
    std::optional<int> cell = FloorText::CellOfPosition(e.tile->position, columns_, rows_);
    if (!cell) {
      Error(e.pointer + "/position", "is not a whole cell of the " + std::to_string(columns_) + " x " + std::to_string(rows_) + " map");
    } else {
      e.cell = *cell;
      // The first event keeps the cell in eventAt_. The second still stores its own cell, so the
      // door and reach checks cover it as well.
      if (eventAt_[*cell] >= 0) Error(e.pointer + "/position", "a second event on the cell of " + events_[eventAt_[*cell]].pointer);
      else eventAt_[*cell] = static_cast<int>(i);
      // Catches both blocked cells (-1) and cells without any tile (-2).
      if (walkCode_[*cell] != 1) Error(e.pointer + "/position", "the event does not stand on walkable floor");
      fragmentCell_[*cell] = false;
    }
    CheckProperties(e);
  }
}

// Checks the values that are present first, then looks for missing keys. Keys not named here pass
// without a finding, and a key given twice has both values checked.
void FloorCheck::CheckProperties(const Event& e) {
  const std::string& type = e.tile->type;
  const auto& props = e.tile->properties;
  for (size_t k = 0; k < props.size(); ++k) {
    const std::string& key = props[k].key;
    const std::string& value = props[k].value;
    std::string at = e.pointer + "/properties/" + std::to_string(k) + "/value";
    auto bad = [&](const std::string& expected) { Error(at, "\"" + key + "\" value \"" + value + "\" is not " + expected); };
    if (key == "direction") {
      std::optional<int> d = FloorText::Int(value);
      if (!d || (IsDoor(type) && (*d < 0 || *d > 3))) bad(IsDoor(type) ? "a direction 0 to 3" : "an integer");
    } else if (key == "isWordTrigger" || key == "isOpen" || key == "canMove") {
      if (!FloorText::Bool(value)) bad("true or false");
    } else if (key == "pairDoorPos" || key == "pairEventPos") {
      // Only a monster may leave its pair open, with an empty value or "-1"; for other events both
      // are errors.
      bool none = key == "pairEventPos" && type == "monster" && (value.empty() || value == "-1");
      if (!none && !FloorText::CellOfText(value, columns_, rows_)) bad("a cell \"x_y\" inside the map");
    } else if (key == "type") {
      std::optional<int> v = FloorText::Int(value);
      if (!v || (type == "keyDoorGear" && (*v < 0 || *v > 5))) bad(type == "keyDoorGear" ? "a key-door type 0 to 5" : "an integer");
    } else if (key == "dropID") {
      bool ok = type == "treasure" ? FloorText::Int(value).has_value() : FloorText::IntList(value).has_value();
      if (!ok) bad(type == "treasure" ? "an item id" : "item ids joined by \"_\"");
    } else if (key == "npcID") {
      std::optional<int> v = FloorText::Int(value);
      if (!v || *v < -1 || *v > 12) bad("a character id -1 to 12");
    }
  }
  // Only presence matters from here on, as the values were checked above. A key door needs three
  // properties, the two of every door and its type; a treasure needs "dropID" only when its "type"
  // is "1".
  std::vector<const char*> needed;
  if (IsDoor(type)) needed = {"direction", "pairDoorPos"};
  if (type == "keyDoorGear") needed.push_back("type");
  if (type == "pressSwitch") needed = {"pairEventPos"};
  if (type == "item") needed = {"dropID"};
  if (type == "npc") needed = {"npcID"};
  if (type == "treasure" && FloorText::Property(props, "type") == "1") needed = {"dropID"};
  for (const char* key : needed)
    if (!FloorText::Property(props, key)) Error(e.pointer + "/properties", "a \"" + type + "\" needs the property \"" + key + "\"");
}

// Keeps the order of the file, layer by layer, which CheckCharacters relies on. The pointers lead
// into events_ and hold as long as it does not grow.
std::vector<const FloorCheck::Event*> FloorCheck::OfType(const std::string& type) const {
  std::vector<const Event*> found;
  for (const Event& e : events_)
    if (e.tile->type == type) found.push_back(&e);
  return found;
}

// A missing property and one that names no cell both give an empty result, so callers can compare
// it with a cell directly: an empty optional equals no number.
std::optional<int> FloorCheck::CellProperty(const Event& e, const char* key) const {
  std::optional<std::string> text = FloorText::Property(e.tile->properties, key);
  return text ? FloorText::CellOfText(*text, columns_, rows_) : std::nullopt;
}

// Falls back to the whole property list when the key is missing, so the error still points at
// something that exists in the file.
std::string FloorCheck::PropertyPointer(const Event& e, const char* key) const {
  const auto& props = e.tile->properties;
  for (size_t k = 0; k < props.size(); ++k)
    if (props[k].key == key) return e.pointer + "/properties/" + std::to_string(k) + "/value";
  return e.pointer + "/properties";
}

bool FloorCheck::AnyDealt(bool (*predicate)(int)) const {
  return std::any_of(floors_.begin(), floors_.end(), predicate);
}

// The last map swaps the ordinary exit for a final exit and a rebuild stone, and its
// "playerReturn" events are not counted.
void FloorCheck::CheckCounts() {
  bool last = mapIndex_ == kLastMapIndex;
  std::vector<std::pair<const char*, int>> exactly = {{"playerStart", 1}, {"return", 1}};
  if (last) exactly.insert(exactly.end(), {{"finalExit", 1}, {"rebuildStone", 1}, {"exit", 0}});
  else exactly.insert(exactly.end(), {{"exit", 1}, {"playerReturn", 1}});
  for (auto [type, count] : exactly) {
    int n = static_cast<int>(OfType(type).size());
    if (n != count)
      Error("/attachedInfoLayers", std::string("holds ") + std::to_string(n) + " \"" + type + "\" events, not " + std::to_string(count));
  }
  if (!rules_.levelDatas) return;
  int monsters = static_cast<int>(OfType("monster").size());
  // Every floor sharing the file must have enough ids: six monsters in file 12 give an error for
  // floor 11 if that floor lists only five. A floor past the end of the level data counts as
  // having none.
  for (int floor : floors_) {
    size_t ids = static_cast<size_t>(floor) < rules_.levelDatas->size() ? (*rules_.levelDatas)[floor].monsterIds.size() : 0;
    if (static_cast<size_t>(monsters) > ids)
      Error("/attachedInfoLayers", std::to_string(monsters) + " monsters, but floor " + std::to_string(floor) + " has " +
                                       std::to_string(ids) + " monster ids");
  }
}

// One boss floor among those dealt is enough to require the boss, since the same file may be used
// for it.
void FloorCheck::CheckBoss() {
  if (!AnyDealt(&VyrGameLevelData::IsBossLevel)) return;
  std::vector<const Event*> bosses = OfType("boss"), exits = OfType("exit");
  if (bosses.size() != 1) {
    Error("/attachedInfoLayers", "holds " + std::to_string(bosses.size()) + " \"boss\" events, not 1 (a boss floor uses this file)");
    return;
  }
  // Without exactly one exit there is nothing definite to compare with, and exits[0] might not
  // exist.
  if (exits.size() != 1) return;
  const Event& boss = *bosses[0];
  if (boss.layer != exits[0]->layer) Error(boss.pointer, "the boss is not in the event layer of the exit");
  if (CellProperty(boss, "pairEventPos") != exits[0]->cell || exits[0]->cell < 0)
    Error(PropertyPointer(boss, "pairEventPos"), "the boss's \"pairEventPos\" does not name the exit");
}

void FloorCheck::CheckCharacters() {
  std::vector<const Event*> npcs = OfType("npc");
  if (npcs.size() > 4) Error("/attachedInfoLayers", "holds " + std::to_string(npcs.size()) + " characters, more than 4");
  auto idOf = [](const Event* e) { return FloorText::Int(FloorText::Property(e->tile->properties, "npcID").value_or("")); };
  if (AnyDealt(&VyrGameLevelData::HasWiseMan) && std::none_of(npcs.begin(), npcs.end(), [&](const Event* e) { return idOf(e) == 0; }))
    Error("/attachedInfoLayers", "no wise-man tile (\"npc\" with \"npcID\" 0)");
  // The first character is the first "npc" in file order, so moving events or layers in the file
  // can break this rule.
  if (mapIndex_ == kLastMapIndex && (npcs.empty() || idOf(npcs[0]) != kCastleOwnerNpcId))
    Error("/attachedInfoLayers", "the first character is not the castle's owner (\"npcID\" " + std::to_string(kCastleOwnerNpcId) + ")");
}

// Each door is judged from its own side, so a broken pair can give an error at both ends.
void FloorCheck::CheckDoors() {
  std::vector<const Event*> switches = OfType("pressSwitch");
  for (const Event& e : events_) {
    if (!IsDoor(e.tile->type) || e.cell < 0) continue;
    std::optional<int> pair = CellProperty(e, "pairDoorPos");
    std::optional<int> direction = FloorText::Int(FloorText::Property(e.tile->properties, "direction").value_or(""));
    if (!pair) continue;
    int other = eventAt_[*pair];
    // Mutual means that the paired cell's first event is a door of the same type whose own
    // "pairDoorPos" leads back to this cell.
    if (other < 0 || events_[other].tile->type != e.tile->type || CellProperty(events_[other], "pairDoorPos") != e.cell) {
      Error(PropertyPointer(e, "pairDoorPos"), "the door pair is not mutual: the cell holds no \"" + e.tile->type + "\" paired back");
      continue;
    }
    // The step starts at the paired door but uses this door's direction. That cell must be
    // walkable and hold no event, except one that can be walked over. A direction outside 0 to 3
    // is left to CheckProperties.
    std::optional<int> past = direction ? FloorText::Step(*pair, *direction, columns_, rows_) : std::nullopt;
    if (direction && *direction >= 0 && *direction <= 3 &&
        (!past || walkCode_[*past] != 1 || (eventAt_[*past] >= 0 && !FloorReach::IsWalkedOver(events_[eventAt_[*past]].tile->type))))
      Error(PropertyPointer(e, "direction"), "no free floor cell past the paired door in this direction");
    auto flag = [&](const char* key) { return FloorText::Bool(FloorText::Property(e.tile->properties, key).value_or("")).value_or(false); };
    // Key doors, open doors and word doors need no switch. A flag that is missing or unreadable
    // counts as false.
    if (e.tile->type != "doorGear" || flag("isOpen") || flag("isWordTrigger")) continue;
    // A switch may name either end of the pair, so one switch serves both doors.
    bool switched = std::any_of(switches.begin(), switches.end(), [&](const Event* s) {
      std::optional<int> target = CellProperty(*s, "pairEventPos");
      return target == e.cell || target == *pair;
    });
    if (!switched) Error(e.pointer, "a switch door without a \"pressSwitch\" paired with it or its pair");
  }
}

// Runs after CheckEvents, which takes the cells of events out of the free ones. With a longest
// spell of 9 letters and a diary page on one of the floors, 10 free cells pass and 9 do not.
void FloorCheck::CheckFreeCells() {
  bool letters = std::any_of(floors_.begin(), floors_.end(), [](int f) { return f < kLastMapIndex; });
  if (!letters || !rules_.longestSpell) return;
  int needed = *rules_.longestSpell + (AnyDealt(&VyrGameLevelData::HasDiaryPaper) ? 1 : 0);
  int free = static_cast<int>(std::count(fragmentCell_.begin(), fragmentCell_.end(), true));
  if (free < needed)
    Error("/mapLayers", std::to_string(free) + " free floor cells, fewer than the " + std::to_string(needed) +
                            " the longest spell word and the diary page need");
}

// Needs a start with a cell; a missing start is reported by CheckCounts and a bad position by
// CheckEvents. If there are several starts, the first one is used.
void FloorCheck::CheckReach() {
  std::vector<const Event*> starts = OfType("playerStart");
  if (starts.empty() || starts[0]->cell < 0) return;
  std::vector<bool> walkable(walkCode_.size());
  for (size_t c = 0; c < walkCode_.size(); ++c) walkable[c] = walkCode_[c] == 1;
  std::vector<const MapAttachedInfoTile*> tiles;
  for (const Event& e : events_) tiles.push_back(e.tile);
  std::vector<bool> reached = FloorReach(columns_, rows_, std::move(walkable), tiles).From(starts[0]->cell);
  // Events without a cell hold -1 and must be skipped before reached is indexed.
  for (const Event& e : events_)
    if (e.cell >= 0 && !reached[e.cell]) Error(e.pointer, "\"" + e.tile->type + "\" can not be reached from the start without a key");
}

}  // namespace Quillmere::tools
