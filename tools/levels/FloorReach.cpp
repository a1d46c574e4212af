/*
 * Finds reachable cells by repeated flood fills. The constructor turns the map's tiles into one
 * small record per occupied cell, with the partners of doors and switches resolved to cell
 * indices. From runs Walk, notes the partners of the switches it reached, and walks again with
 * those doors open until a round adds nothing. Neither call changes the object, so one instance
 * can answer for several start cells.
 */
#include "tools/levels/FloorReach.h"

#include <deque>

#include "tools/levels/FloorText.h"

namespace Quillmere::tools {

// eventAt_ takes its size from the member, because the parameter has been moved from by then; this
// relies on walkable_ being declared before eventAt_.
FloorReach::FloorReach(int columns, int rows, std::vector<bool> walkable, const std::vector<const MapAttachedInfoTile*>& events)
    : columns_(columns), rows_(rows), walkable_(std::move(walkable)), eventAt_(walkable_.size(), -1) {
  for (const MapAttachedInfoTile* tile : events) {
    std::optional<int> cell = FloorText::CellOfPosition(tile->position, columns_, rows_);
    // Tiles that are off the map are skipped, and the first event on a cell keeps it.
    if (!cell || static_cast<size_t>(*cell) >= eventAt_.size() || eventAt_[*cell] >= 0) continue;
    Event e;
    auto cellOf = [&](const char* key) {
      std::optional<std::string> text = FloorText::Property(tile->properties, key);
      std::optional<int> c = text ? FloorText::CellOfText(*text, columns_, rows_) : std::nullopt;
      return c.value_or(-1);
    };
    if (IsWalkedOver(tile->type)) {
      e.kind = Kind::WalkedOver;
    } else if (tile->type == "doorGear") {
      auto flag = [&](const char* key) {
        std::optional<std::string> text = FloorText::Property(tile->properties, key);
        return text && FloorText::Bool(*text).value_or(false);
      };
      // A key door has another type, so it stays a Goal without a pair: it can be reached but not
      // passed.
      e.kind = flag("isOpen") || flag("isWordTrigger") ? Kind::Door : Kind::SwitchDoor;
      e.pair = cellOf("pairDoorPos");
    } else if (tile->type == "pressSwitch") {
      e.kind = Kind::Switch;
      e.pair = cellOf("pairEventPos");
    }
    eventAt_[*cell] = static_cast<int>(events_.size());
    events_.push_back(e);
  }
}

bool FloorReach::IsWalkedOver(const std::string& type) {
  return type == "playerStart" || type == "playerReturn" || type == "savePoint" || type == "thornTrap" ||
         type == "fireTrap" || type == "poisonTrap";
}

bool FloorReach::Passable(int cell) const {
  return walkable_[cell] && (eventAt_[cell] < 0 || events_[eventAt_[cell]].kind == Kind::WalkedOver);
}

std::vector<bool> FloorReach::From(int startCell) const {
  std::vector<bool> switched(walkable_.size(), false);
  // Each further round needs a newly switched cell and flags are never cleared, so the loop ends.
  for (;;) {
    std::vector<bool> reached = Walk(startCell, switched);
    bool more = false;
    for (size_t c = 0; c < reached.size(); ++c) {
      if (!reached[c] || eventAt_[c] < 0) continue;
      const Event& e = events_[eventAt_[c]];
      if (e.kind == Kind::Switch && e.pair >= 0 && !switched[e.pair]) switched[e.pair] = more = true;
    }
    if (!more) return reached;
  }
}

std::vector<bool> FloorReach::Walk(int startCell, const std::vector<bool>& switched) const {
  std::vector<bool> reached(walkable_.size(), false);
  if (startCell < 0 || static_cast<size_t>(startCell) >= walkable_.size()) return reached;
  std::deque<int> open{startCell};
  reached[startCell] = true;
  // Marks a cell as reached but expands it only when it can be walked over, so a chest or a closed
  // door counts as reached and still blocks the way.
  auto enter = [&](int cell) {
    if (reached[cell]) return;
    reached[cell] = true;
    if (Passable(cell)) open.push_back(cell);
  };
  while (!open.empty()) {
    int cell = open.front();
    open.pop_front();
    for (int facing = 0; facing < 4; ++facing) {
      std::optional<int> next = FloorText::Step(cell, facing, columns_, rows_);
      if (!next || !walkable_[*next]) continue;
      enter(*next);
      if (eventAt_[*next] < 0) continue;
      const Event& e = events_[eventAt_[*next]];
      // A switch may name either door of the pair; both sides open.
      bool opens = e.kind == Kind::Door || (e.kind == Kind::SwitchDoor && (switched[*next] || (e.pair >= 0 && switched[e.pair])));
      if (!opens || e.pair < 0) continue;
      // The passage puts the player one step past the paired door, in the walking direction.
      reached[e.pair] = true;
      // Walking right into a door at x = 5 whose pair is at x = 7 lands on x = 8. A landing cell
      // held by a blocking event is not entered.
      std::optional<int> past = FloorText::Step(e.pair, facing, columns_, rows_);
      if (past && Passable(*past)) enter(*past);
    }
  }
  return reached;
}

}  // namespace Quillmere::tools
