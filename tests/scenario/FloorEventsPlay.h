#pragma once
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "battle/BattlePlayerUIController.h"
#include "explore/Door.h"
#include "explore/KeyDoor.h"
#include "explore/PressSwitch.h"
#include "tests/scenario/MapEventsFixture.h"

namespace testing_support {

// Plays floors of the shipped data set as a player would: walks into an event through the
// floor's doors, opening word and riddle doors with the answer the test queues and
// pressing the switch a closed switch door waits for; fights met on the way run to their
// end, and a level-up is answered with its first choice.
class FloorPlayTest : public MapEventsTest {
 protected:
  // Brings the player into the event, queueing the answer (when given) for its panel just
  // before; false when no way to it is found. Doors and switches on the way are answered
  // right.
  bool Reach(Quillmere::MapEvent* target, std::optional<bool> answer = std::nullopt) {
    const engine::Handle<Quillmere::MapEvent> goal(target);
    for (int tries = 0; tries < 40 && goal; ++tries) {
      if (!Settle()) return false;
      std::optional<std::vector<Hop>> route = Route(Cell(goal.Get()));
      if (!route) {
        if (!PressASwitchOnTheWay(goal.Get())) return false;
        continue;
      }
      if (route->empty()) {
        if (answer) Quillmere::WordPanelScript::Push(*answer);
        if (WalkInto(goal.Get())) return true;
        Quillmere::WordPanelScript::Clear();
        continue;  // a fight on the way stopped the walk
      }
      PassDoor(route->front());
    }
    return false;
  }

  // Waits until no fight, passage or level-up holds the player.
  bool Settle(double seconds = 90) {
    for (double t = 0; t < seconds; t += 1.0 / 30) {
      if (ChooseLevelUpWhenShown()) continue;
      if (!bp->isInFight && !bp->isInPosFixAfterFight && !bp->isInEvent && !bp->isInMoving() && !bp->isDead &&
          !em->expUICtr->IsEnteringLevel())
        return true;
      Step();
    }
    return false;
  }

  // The cells the player may stand on.
  bool Standable(engine::Vector2 cell) {
    if (!Gen()->IsInMap(int(cell.x), int(cell.y))) return false;
    const int code = Gen()->mapWalkableInfoArray[int(cell.x)][int(cell.y)];
    return code == 1 || code == 2;
  }
  bool Connected(engine::Vector2 from, engine::Vector2 to) {
    return from == to ||
           !bp->navHelper->FindPath({from.x, from.y, 0}, {to.x, to.y, 0}, Gen()->mapWalkableInfoArray).empty();
  }
  static std::vector<engine::Vector2> Around(engine::Vector2 cell) {
    return {{cell.x, cell.y + 1}, {cell.x, cell.y - 1}, {cell.x - 1, cell.y}, {cell.x + 1, cell.y}};
  }

 private:
  // One passage: the door, and the cell in front of it from which it is entered.
  struct Hop {
    Quillmere::Door* door;
    engine::Vector2 front;
  };

  // A closed door the next right answer opens; open doors of any kind pass.
  static bool Passable(Quillmere::Door* door) {
    if (door->isOpen) return true;
    return typeid(*door) == typeid(Quillmere::Door) && door->isWordTrigger;
  }
  static engine::Vector2 Beyond(Quillmere::Door* door, engine::Vector2 front) {
    const engine::Vector2 at = Cell(door);
    return {door->pairDoorPos.x + (at.x - front.x), door->pairDoorPos.y + (at.y - front.y)};
  }

  // The doors to pass, first to last, until a cell beside the goal can be walked to; an
  // empty route when it can be reached at once, none when no doors lead there.
  std::optional<std::vector<Hop>> Route(engine::Vector2 goal) {
    std::vector<Quillmere::Door*> doors;
    for (auto* d : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Quillmere::Door>())
      if (Passable(d)) doors.push_back(d);
    std::map<std::pair<float, float>, std::vector<Hop>> routes;
    std::deque<engine::Vector2> open{PlayerCell()};
    routes[{PlayerCell().x, PlayerCell().y}] = {};
    while (!open.empty()) {
      const engine::Vector2 at = open.front();
      open.pop_front();
      const std::vector<Hop> sofar = routes[{at.x, at.y}];
      for (engine::Vector2 beside : Around(goal))
        if (Standable(beside) && Connected(at, beside)) return sofar;
      for (Quillmere::Door* door : doors)
        for (engine::Vector2 front : Around(Cell(door))) {
          const engine::Vector2 next = Beyond(door, front);
          if (!Standable(front) || !Standable(next) || routes.count({next.x, next.y}) || !Connected(at, front)) continue;
          std::vector<Hop> longer = sofar;
          longer.push_back({door, front});
          routes[{next.x, next.y}] = longer;
          open.push_back(next);
        }
    }
    return std::nullopt;
  }

  // Opens the door with a right answer when it is closed, then goes through.
  void PassDoor(const Hop& hop) {
    if (!WalkTo(hop.front) || !Settle() || PlayerCell() != hop.front) return;
    if (!hop.door->isOpen) {
      Quillmere::WordPanelScript::Push(true);
      if (!EnterFromHere(hop.door) || !Settle()) return;
    }
    if (EnterFromHere(hop.door)) Settle();
  }
  bool EnterFromHere(Quillmere::MapEvent* event) {
    const engine::Vector2 cell = Cell(event);
    em->currentEnteredMapEvent = nullptr;
    bp->MoveToPosition({cell.x, cell.y, 0}, Gen()->mapWalkableInfoArray);
    return StepUntil([&] { return em->currentEnteredMapEvent.Get() == event && !bp->isInMoving(); }, 5);
  }

  // A switch whose closed door stands between the player and the goal.
  bool PressASwitchOnTheWay(Quillmere::MapEvent* goal) {
    for (auto* sw : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Quillmere::PressSwitch>()) {
      if (sw->hasTriggered || sw == goal || !Route(Cell(sw))) continue;
      return Reach(sw, sw->isWordTriggered() ? std::optional<bool>(true) : std::nullopt) && Settle() && sw->hasTriggered;
    }
    return false;
  }

  // Taps the first property of the level-up plane; true when it was shown.
  bool ChooseLevelUpWhenShown() {
    Quillmere::BattlePlayerUIController* plane = em->expUICtr ? em->expUICtr->bpUICtr.Get() : nullptr;
    if (!plane || !plane->levelUpPlane || !plane->levelUpPlane->activeInHierarchy()) return false;
    if (plane->propertyPromoteButtons.empty() || !TapButton(plane->propertyPromoteButtons[0])) {
      ADD_FAILURE() << "the level-up plane has no button to tap";
      plane->levelUpPlane->SetActive(false);
    }
    return true;
  }
};

}  // namespace testing_support
