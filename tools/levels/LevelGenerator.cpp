/*
 * Generates one floor per map index. Generate picks the band covering the index, draws the layout
 * options, builds the FloorLayout and hands both to a FloorBuilder, with one random source running
 * through all the steps. The builder puts down the doors first, then the start, the exit and the
 * rest, and finally turns cells and events into map layers. From the start onward, each placement
 * is tested with FloorReach and taken back if any event placed so far would be cut off. An event
 * that finds no cell is left out.
 */
#include "tools/levels/LevelGenerator.h"

#include <algorithm>

#include "model/VyrGameLevelData.h"
#include "tools/levels/FloorCheck.h"
#include "tools/levels/FloorLayout.h"
#include "tools/levels/FloorReach.h"
#include "tools/levels/FloorText.h"

namespace Quillmere::tools {

namespace {

using Props = std::vector<KVPair>;
// FloorReach::IsWalkedOver must know each of these types, or a trap in a corridor would count as
// an obstacle. Build draws from them with Below(3), so that number has to follow the length of
// this list.
constexpr const char* kTrapTypes[] = {"thornTrap", "fireTrap", "poisonTrap"};
// Limits the cells tested for one event, since each test floods the whole floor at least once.
constexpr int kTries = 40;

// Places the events of one floor on a finished layout and turns both into a level file.
class FloorBuilder {
 public:
  FloorBuilder(LevelRandom& random, const FloorLayout& layout, const LevelInputs::Band& band, const LevelInputs::Tiles& tiles, int mapIndex)
      : random_(random), layout_(layout), band_(band), tiles_(tiles), mapIndex_(mapIndex),
        walkable_(static_cast<size_t>(layout.columns()) * layout.rows()), eventAt_(walkable_.size(), -1), reserved_(walkable_.size(), false) {
    // walkable_ is filled before any event is placed and does not change afterwards. In the door
    // loop below, a goes with directionB because a player coming from b walks on in that
    // direction: with a left of b, directionB is 2 (left), so the cell left of a is reserved.
    for (int c = 0; c < static_cast<int>(walkable_.size()); ++c)
      walkable_[c] = layout.At(c % layout.columns(), c / layout.columns()) == FloorLayout::Cell::Floor;
    // The cell in front of each door, where the passage from its pair ends, stays free.
    for (const auto& door : layout.doors())
      for (auto [cell, facing] : {std::pair{door.a, door.directionB}, std::pair{door.b, door.directionA}})
        if (std::optional<int> front = FloorText::Step(cell, facing, layout.columns(), layout.rows())) reserved_[*front] = true;
  }

  // The order matters. Doors go first because their cells are fixed by the layout, and the start
  // follows because reachability is measured from it. The start and exit groups come before the
  // optional events, while their rooms still have space. Adding or moving a random draw shifts the
  // draws after it, and so changes the floors that come out.
  VyrMapData Build() {
    PlaceDoors();
    bool last = mapIndex_ == FloorCheck::kLastMapIndex;
    PlaceBeside("playerStart", {}, RoomCells(layout_.startRoom()), "return", {});
    const int exitRoom = layout_.exitRoom();
    if (last) {
      Place("npc", {{"npcID", std::to_string(FloorCheck::kCastleOwnerNpcId)}}, RoomCells(exitRoom));
      Place("finalExit", {}, RoomCells(exitRoom));
      Place("rebuildStone", {}, RoomCells(exitRoom));
    } else {
      PlaceExit(exitRoom);
    }
    Place("npc", {{"npcID", "0"}}, AnyRoomCells());
    // AnyRoomCells is called anew for each event, so each one draws its own room. If that room has
    // no suitable cell, no other room is tried.
    Repeat(band_.characters, [&] { Place("npc", {{"npcID", "-1"}}, AnyRoomCells()); });
    // The switch names only door a, which is enough for FloorReach to open the pair from both
    // sides.
    for (const auto& door : layout_.doors())
      if (door.kind == FloorLayout::Link::SwitchDoor) Place("pressSwitch", {{"pairEventPos", Text(door.a)}}, AnyRoomCells());
    if (!last) {
      Place("wordReview", {}, AnyRoomCells());
      Repeat(band_.monsters, [&] { Place("monster", {{"canMove", random_.Percent(60) ? "true" : "false"}, {"pairEventPos", "-1"}}, AnyRoomCells()); });
      if (!band_.itemIds.empty()) Repeat(band_.items, [&] { Place("item", {{"dropID", DropIds()}}, AnyRoomCells()); });
      Repeat(band_.goldPacks, [&] { Place("goldPack", {}, AnyRoomCells()); });
      Repeat(band_.pots, [&] { Place("pot", {}, AnyRoomCells()); });
      Repeat(band_.buckets, [&] { Place("bucket", {}, AnyRoomCells()); });
      Repeat(band_.treasures, [&] { Place("treasure", TreasureProps(), AnyRoomCells()); });
      Repeat(band_.crystals, [&] { Place("crystal", {}, AnyRoomCells()); });
      // This list is built once, so the traps of a floor share one random room plus the passages.
      // Passages are allowed here because traps are walked over and do not block them.
      std::vector<int> anywhere = AnyRoomCells();
      anywhere.insert(anywhere.end(), layout_.passageCells().begin(), layout_.passageCells().end());
      Repeat(band_.traps, [&] { Place(kTrapTypes[random_.Below(3)], {}, anywhere); });
    }
    Repeat(band_.billboards, [&] { Place("billboard", {}, AnyRoomCells()); });
    Repeat(band_.savePoints, [&] { Place("savePoint", {}, AnyRoomCells()); });
    return MakeMap();
  }

 private:
  // No floor holds more events than it has cells, whatever the inputs ask for.
  template <class F>
  void Repeat(const Count& count, F place) {
    // A range that yields zero or less places nothing.
    int n = std::min(random_.Range(count.minimum, count.maximum), layout_.columns() * layout_.rows());
    for (; n > 0; --n) place();
  }

  std::string Text(int cell) const { return FloorText::TextOfCell(cell % layout_.columns(), cell / layout_.columns(), layout_.rows()); }

  std::vector<int> RoomCells(int room) const {
    std::vector<int> cells;
    if (room < 0 || room >= static_cast<int>(layout_.rooms().size())) return cells;
    const FloorLayout::Room& r = layout_.rooms()[room];
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) cells.push_back(x + y * layout_.columns());
    return cells;
  }
  std::vector<int> AnyRoomCells() const { return RoomCells(random_.Below(static_cast<int>(layout_.rooms().size()))); }

  // Cells holding events are included, which PlaceExit relies on to find the arrival cell; Place
  // filters them out for itself.
  std::vector<int> Neighbours(int cell) const {
    std::vector<int> cells;
    for (int facing = 0; facing < 4; ++facing)
      if (std::optional<int> n = FloorText::Step(cell, facing, layout_.columns(), layout_.rows()); n && walkable_[*n]) cells.push_back(*n);
    return cells;
  }

  // Puts the event on a random free candidate cell from which, like every event placed
  // before it, it can be reached from the start; nothing when no candidate keeps that.
  std::optional<int> Place(const std::string& type, Props props, std::vector<int> candidates) {
    random_.Shuffle(candidates);
    int tries = 0;
    for (int cell : candidates) {
      if (!walkable_[cell] || eventAt_[cell] >= 0 || reserved_[cell]) continue;
      // Cells skipped above do not count as tries, so a crowded room still gets its full 40 tests.
      if (++tries > kTries) break;
      events_.emplace_back(type, engine::Vector2(static_cast<float>(cell % layout_.columns()), static_cast<float>(cell / layout_.columns())), props);
      eventAt_[cell] = static_cast<int>(events_.size()) - 1;
      // Set before the check, so that the candidate start is the cell the doors are tested from.
      // RemoveLast clears it again if the test fails.
      if (type == "playerStart") start_ = cell;
      // Tests every event, not just the new one, because an object in a narrow spot can cut off
      // something placed earlier.
      if (AllReached()) return cell;
      RemoveLast();
    }
    return std::nullopt;
  }

  // Only the last event can be taken back, because eventAt_ holds indices into events_ and
  // removing one from the middle would shift those after it.
  void RemoveLast() {
    int cell = -1;
    for (size_t c = 0; c < eventAt_.size(); ++c)
      if (eventAt_[c] == static_cast<int>(events_.size()) - 1) cell = static_cast<int>(c);
    if (cell == start_) start_ = -1;
    if (cell >= 0) eventAt_[cell] = -1;
    events_.pop_back();
  }

  // Places the first event, then the second on a neighbouring cell; tries other cells for
  // the first while the second finds no place. The cell of the first, or nothing.
  std::optional<int> PlaceBeside(const std::string& first, const Props& firstProps, std::vector<int> cells, const std::string& second,
                                 const Props& secondProps) {
    random_.Shuffle(cells);
    for (int cell : cells) {
      // A single candidate is passed so that the neighbours can be worked out from a known cell.
      // When the second event fails, Place has already undone its own attempts, so the last event
      // is the first one again and RemoveLast takes back the right one.
      if (!Place(first, firstProps, {cell})) continue;
      if (Place(second, secondProps, Neighbours(cell))) return cell;
      RemoveLast();
    }
    return std::nullopt;
  }

  // Without a start there is nothing to measure from, so everything passes. Doors are therefore
  // first tested when the start is placed.
  bool AllReached() const {
    if (start_ < 0) return true;
    std::vector<const MapAttachedInfoTile*> tiles;
    for (const auto& e : events_) tiles.push_back(&e);
    std::vector<bool> reached = FloorReach(layout_.columns(), layout_.rows(), walkable_, tiles).From(start_);
    for (size_t c = 0; c < eventAt_.size(); ++c)
      if (eventAt_[c] >= 0 && !reached[c]) return false;
    return true;
  }

  // Writes the events directly instead of through Place, since the layout has already settled the
  // cells. Each pair becomes two events, each naming the other's cell.
  void PlaceDoors() {
    for (const auto& door : layout_.doors()) {
      bool key = door.kind == FloorLayout::Link::KeyDoor;
      for (auto [cell, direction, pair] : {std::tuple{door.a, door.directionA, door.b}, std::tuple{door.b, door.directionB, door.a}}) {
        Props props{{"direction", std::to_string(direction)}};
        if (key) {
          props.push_back({"pairDoorPos", Text(pair)});
          props.push_back({"type", std::to_string(random_.Range(band_.keyDoorType.minimum, band_.keyDoorType.maximum))});
        } else {
          // A switch door gets "false" for both flags, which is how FloorReach tells it from a
          // word door or an open one.
          props.push_back({"isWordTrigger", door.kind == FloorLayout::Link::WordDoor ? "true" : "false"});
          props.push_back({"isOpen", door.kind == FloorLayout::Link::OpenDoor ? "true" : "false"});
          props.push_back({"pairDoorPos", Text(pair)});
        }
        events_.emplace_back(key ? "keyDoorGear" : "doorGear",
                             engine::Vector2(static_cast<float>(cell % layout_.columns()), static_cast<float>(cell / layout_.columns())), props);
        eventAt_[cell] = static_cast<int>(events_.size()) - 1;
      }
    }
  }

  // The exit is placed with direction "0" and corrected once the arrival cell is known. The
  // correction writes properties[0], so direction must stay the first property. With 20 columns,
  // an exit on cell 45 and an arrival on cell 46 give direction "3", right.
  void PlaceExit(int room) {
    std::optional<int> exit = PlaceBeside("exit", {{"direction", "0"}}, RoomCells(room), "playerReturn", {});
    if (!exit) return;
    size_t exitIndex = eventAt_[*exit];
    std::optional<int> arrival;
    for (int n : Neighbours(*exit))
      if (eventAt_[n] >= 0 && events_[eventAt_[n]].type == "playerReturn") arrival = n;
    // The exit faces the cell where the player arrives from the floor above.
    for (int facing = 0; arrival && facing < 4; ++facing)
      if (FloorText::Step(*exit, facing, layout_.columns(), layout_.rows()) == arrival) events_[exitIndex].properties[0].value = std::to_string(facing);
    // One map can serve several floors, so a single boss level among them is enough for a boss. It
    // stands next to the exit and names the exit's cell as its pair.
    std::vector<int> floors = FloorCheck::DealtFloors(mapIndex_);
    if (std::any_of(floors.begin(), floors.end(), [](int floor) { return VyrGameLevelData::IsBossLevel(floor); }))
      Place("boss", {{"canMove", "false"}, {"pairEventPos", Text(*exit)}}, Neighbours(*exit));
  }

  // Shuffles a copy of the band's ids and keeps the first one to three, or fewer if the list is
  // shorter, so no list entry is used twice. With ids 4, 7 and 9 and a draw of two, the text could
  // be "7_4".
  std::string DropIds() {
    std::vector<int> ids = band_.itemIds;
    random_.Shuffle(ids);
    ids.resize(std::min<size_t>(ids.size(), static_cast<size_t>(random_.Range(1, 3))));
    std::string text;
    for (int id : ids) text += (text.empty() ? "" : "_") + std::to_string(id);
    return text;
  }

  // About 30 percent of treasures get type 1 and one item id, provided the band lists such items;
  // the others carry no properties.
  Props TreasureProps() {
    if (band_.goldBoxItemIds.empty() || !random_.Percent(30)) return {};
    return {{"type", "1"}, {"dropID", std::to_string(band_.goldBoxItemIds[random_.Below(static_cast<int>(band_.goldBoxItemIds.size()))])}};
  }

  // Favours the first index, which can also come up in the even draw: with four indices it is
  // chosen in 75 + 25 / 4 = 81.25 percent of cases. An empty list gives index 0.
  int Pick(const std::vector<int>& indices) {
    if (indices.empty()) return 0;
    return random_.Percent(75) ? indices[0] : indices[random_.Below(static_cast<int>(indices.size()))];
  }

  // Cells of kind None get no tile. This must run after all events are placed, because decorations
  // avoid the cells that hold one.
  VyrMapData MakeMap() {
    std::vector<MapTile> floors, walls, decorations;
    const int columns = layout_.columns();
    for (int y = 0; y < layout_.rows(); ++y)
      for (int x = 0; x < columns; ++x) {
        engine::Vector2 at(static_cast<float>(x), static_cast<float>(y));
        if (layout_.At(x, y) == FloorLayout::Cell::Floor) floors.emplace_back(at, Pick(tiles_.floor), true, -1);
        else if (layout_.At(x, y) == FloorLayout::Cell::Wall) walls.emplace_back(at, Pick(tiles_.wall), false, 0);
      }
    std::vector<bool> decorated(walkable_.size(), false);
    // The drawn count is an upper limit: a draw that hits an event or an earlier decoration is
    // dropped, not repeated.
    Repeat(band_.decorations, [&] {
      std::vector<int> cells = AnyRoomCells();
      int cell = cells[random_.Below(static_cast<int>(cells.size()))];
      if (eventAt_[cell] >= 0 || decorated[cell] || tiles_.decoration.empty()) return;
      decorated[cell] = true;
      decorations.emplace_back(engine::Vector2(static_cast<float>(cell % columns), static_cast<float>(cell / columns)),
                               tiles_.decoration[random_.Below(static_cast<int>(tiles_.decoration.size()))], true, -1);
    });
    std::vector<MapLayer> layers{{"FloorLayer", floors}, {"WallLayer", walls}, {"DecorationLayer", decorations}};
    return VyrMapData(layout_.rows(), columns, band_.tileSet, std::move(layers), {MapAttachedInfoLayer("EventLayer", events_)});
  }

  // The builder keeps references to its inputs, so these must outlive it; Generate holds them
  // until Build returns.
  LevelRandom& random_;
  const FloorLayout& layout_;
  const LevelInputs::Band& band_;
  const LevelInputs::Tiles& tiles_;
  int mapIndex_;
  std::vector<bool> walkable_;
  // The index into events_ of the event on each cell, or -1 when the cell is free.
  std::vector<int> eventAt_;
  std::vector<bool> reserved_;
  std::vector<MapAttachedInfoTile> events_;
  int start_ = -1;
};

}  // namespace

// The first band that covers the index wins when bands overlap; null when none does. The random
// source is seeded from the input seed and the map index alone, so changing one floor's band does
// not disturb the draws of another floor.
std::optional<VyrMapData> LevelGenerator::Generate(int mapIndex) const {
  auto band = std::find_if(inputs_.bands.begin(), inputs_.bands.end(),
                           [&](const LevelInputs::Band& b) { return b.firstMapIndex <= mapIndex && mapIndex <= b.lastMapIndex; });
  if (band == inputs_.bands.end()) return std::nullopt;
  LevelRandom random(static_cast<uint64_t>(static_cast<int64_t>(inputs_.seed)), static_cast<uint64_t>(mapIndex));
  FloorLayout::Options options;
  // Whatever the band asks for, the grid stays between 2 and 4 slots each way: a range of 1 to 1
  // gives 2. The builder counts on this for having rooms to draw from.
  options.slotsAcross = std::clamp(random.Range(band->slotsAcross.minimum, band->slotsAcross.maximum), 2, 4);
  options.slotsDown = std::clamp(random.Range(band->slotsDown.minimum, band->slotsDown.maximum), 2, 4);
  options.keyDoors = random.Range(band->keyDoors.minimum, band->keyDoors.maximum);
  options.switchDoors = random.Range(band->switchDoors.minimum, band->switchDoors.maximum);
  options.wordDoorPercent = band->wordDoorPercent;
  FloorLayout layout(random, options);
  return FloorBuilder(random, layout, *band, inputs_.tiles, mapIndex).Build();
}

}  // namespace Quillmere::tools
