/*
 * Builds a floor plan on a grid of slots, one room to a slot, entirely within the constructor. A
 * random spanning tree first joins all rooms by corridors, open doors or word doors, so no room
 * depends on a key or switch door. Some of the left-over links then become key doors, switch doors
 * and one plain loop. Start and exit are chosen along the tree, and walls come last because they
 * surround the finished floor.
 */
#include "tools/levels/FloorLayout.h"

#include <algorithm>
#include <deque>
#include <numeric>

namespace Quillmere::tools {

FloorLayout::FloorLayout(LevelRandom& random, const Options& options)
    : options_(options),
      columns_(std::max(1, options.slotsAcross) * kSlot),
      rows_(std::max(1, options.slotsDown) * kSlot),
      cells_(static_cast<size_t>(columns_) * rows_, Cell::None) {
  PlaceRooms(random);
  std::vector<Edge> extra;
  std::vector<Edge> tree = SpanningTree(random, extra);
  for (const Edge& edge : tree) {
    Link kind = Link::Corridor;
    if (DoorFits(edge) && random.Percent(options_.wordDoorPercent)) kind = random.Percent(25) ? Link::OpenDoor : Link::WordDoor;
    Carve(random, edge, kind);
  }
  // Key doors are served first, then switch doors, then one corridor; links beyond that stay
  // uncarved. A 3 x 3 grid has 12 links, 8 in the tree and 4 extra: with one door of each kind,
  // and room for them, one link is left closed. If too few links fit, fewer doors are placed.
  int keyDoors = options_.keyDoors, switchDoors = options_.switchDoors, loops = 1;
  for (const Edge& edge : extra) {
    if (DoorFits(edge) && keyDoors > 0) --keyDoors, Carve(random, edge, Link::KeyDoor);
    else if (DoorFits(edge) && switchDoors > 0) --switchDoors, Carve(random, edge, Link::SwitchDoor);
    else if (loops > 0) --loops, Carve(random, edge, Link::Corridor);
  }
  ChooseStartAndExit(random, tree);
  AddWalls();
}

// Each slot's room covers the slot's middle row and column, so neighbouring rooms always
// share a row (or column) for a straight corridor, with at least two cells between them.
void FloorLayout::PlaceRooms(LevelRandom& random) {
  int across = columns_ / kSlot, down = rows_ / kSlot;
  for (int j = 0; j < down; ++j)
    for (int i = 0; i < across; ++i) {
      int sx = i * kSlot, sy = j * kSlot, mid = kSlot / 2;
      Room r{random.Range(sx + 1, sx + mid - 1), random.Range(sy + 1, sy + mid - 1), random.Range(sx + mid + 1, sx + kSlot - 2),
             random.Range(sy + mid + 1, sy + kSlot - 2)};
      // With x0 at sx + mid - 1 and x1 at sx + mid + 1 a room would be three cells wide; this
      // raises it to four.
      r.x1 = std::max(r.x1, r.x0 + 3);
      r.y1 = std::max(r.y1, r.y0 + 3);
      for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) SetFloor(x, y, false);
      // Rooms are stored row by row, so a room's index is i + j * across; SpanningTree and Carve
      // count on it.
      rooms_.push_back(r);
    }
}

std::vector<FloorLayout::Edge> FloorLayout::SpanningTree(LevelRandom& random, std::vector<Edge>& extra) {
  int across = columns_ / kSlot, down = rows_ / kSlot;
  std::vector<Edge> all;
  for (int j = 0; j < down; ++j)
    for (int i = 0; i < across; ++i) {
      int s = i + j * across;
      if (i + 1 < across) all.push_back({s, s + 1, false});
      if (j + 1 < down) all.push_back({s, s + across, true});
    }
  random.Shuffle(all);
  std::vector<int> group(rooms_.size());
  std::iota(group.begin(), group.end(), 0);
  auto root = [&](int s) {
    while (group[s] != s) s = group[s] = group[group[s]];
    return s;
  };
  std::vector<Edge> tree;
  // Taking the shuffled links in turn, one that joins two separate groups enters the tree, and one
  // that would close a ring goes to extra.
  for (const Edge& e : all) {
    int a = root(e.from), b = root(e.to);
    if (a == b) extra.push_back(e);
    else group[a] = b, tree.push_back(e);
  }
  return tree;
}

// Three cells hold a door, a wall and a door: rooms ending at 8 and starting at 12 leave 9, 10 and
// 11.
bool FloorLayout::DoorFits(const Edge& e) const {
  const Room &a = rooms_[e.from], &b = rooms_[e.to];
  return (e.vertical ? b.y0 - a.y1 - 1 : b.x0 - a.x1 - 1) >= 3;
}

void FloorLayout::SetFloor(int x, int y, bool passage) {
  Cell& c = cells_[x + y * columns_];
  // Cells that are already floor are not recorded, so passages_ holds no room cells and no
  // duplicates.
  if (c != Cell::Floor && passage) passages_.push_back(x + y * columns_);
  c = Cell::Floor;
}

void FloorLayout::Carve(LevelRandom& random, const Edge& e, Link kind) {
  const Room &a = rooms_[e.from], &b = rooms_[e.to];
  // Along the link: u runs from room a to room b, v across it.
  int from = e.vertical ? a.y1 + 1 : a.x1 + 1, to = e.vertical ? b.y0 - 1 : b.x0 - 1;
  auto set = [&](int u, int v) { e.vertical ? SetFloor(v, u, true) : SetFloor(u, v, true); };
  if (kind == Link::Corridor) {
    // The middle line of the slot, which both rooms are sure to cover.
    int v = e.vertical ? (e.from % (columns_ / kSlot)) * kSlot + kSlot / 2 : (e.from / (columns_ / kSlot)) * kSlot + kSlot / 2;
    for (int u = from; u <= to; ++u) set(u, v);
    return;
  }
  int v = e.vertical ? random.Range(std::max(a.x0, b.x0), std::min(a.x1, b.x1)) : random.Range(std::max(a.y0, b.y0), std::min(a.y1, b.y1));
  // Three wall cells between the doors when there is room; a stub of floor leads on to room b.
  int doorB = to - from >= 4 ? from + 4 : to;
  set(from, v);
  for (int u = doorB; u <= to; ++u) set(u, v);
  auto cell = [&](int u) { return e.vertical ? v + u * columns_ : u + v * columns_; };
  doors_.push_back({cell(from), cell(doorB), e.vertical ? 0 : 3, e.vertical ? 1 : 2, kind});
}

// Distances count tree links only, ignoring key doors, switch doors and the loop. Ties go to the
// lowest room index, and a single room is both start and exit.
void FloorLayout::ChooseStartAndExit(LevelRandom& random, const std::vector<Edge>& tree) {
  startRoom_ = random.Below(static_cast<int>(rooms_.size()));
  std::vector<int> distance(rooms_.size(), -1);
  distance[startRoom_] = 0;
  std::deque<int> open{startRoom_};
  while (!open.empty()) {
    int r = open.front();
    open.pop_front();
    for (const Edge& e : tree) {
      int other = e.from == r ? e.to : e.to == r ? e.from : -1;
      if (other >= 0 && distance[other] < 0) distance[other] = distance[r] + 1, open.push_back(other);
    }
  }
  exitRoom_ = static_cast<int>(std::max_element(distance.begin(), distance.end()) - distance.begin());
}

void FloorLayout::AddWalls() {
  std::vector<Cell> next = cells_;
  for (int y = 0; y < rows_; ++y)
    for (int x = 0; x < columns_; ++x) {
      if (At(x, y) != Cell::None) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < columns_ && ny < rows_ && At(nx, ny) == Cell::Floor) next[x + y * columns_] = Cell::Wall;
        }
    }
  cells_ = std::move(next);
}

}  // namespace Quillmere::tools
