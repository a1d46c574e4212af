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
#include "explore_ui/DiaryView.h"
#include "words/WordDetailHUD.h"
#include "tests/scenario/MapEventsFixture.h"

namespace testing_support {

// Plays floors of the shipped data set as a player would: walks into an event through the
// floor's doors, opening word and riddle doors with the answer the test queues and
// pressing the switch a closed switch door waits for; fights met on the way run to their
// end, a level-up is answered with its first choice, and a diary page walked over and the
// word card of a wrong answer are closed once shown.
class FloorPlayTest : public MapEventsTest {
 protected:
  // Brings the player into the event, queueing the answer (when given) for its panel just
  // before; false when no way to it is found. Closed doors on the way are opened with right
  // answers, and pressed switches open the switch doors in the way, unless only open doors
  // may be passed.
  bool Reach(Quillmere::MapEvent* target, std::optional<bool> answer = std::nullopt, bool openDoorsOnly = false) {
    const engine::Handle<Quillmere::MapEvent> goal(target);
    for (int tries = 0; tries < 10 && goal; ++tries) {
      if (!GetBeside(Cell(goal.Get()), openDoorsOnly, goal.Get())) return false;
      if (answer) Quillmere::WordPanelScript::Push(*answer);
      if (EnterFromHere(goal.Get())) return true;
      Quillmere::WordPanelScript::Clear();  // a fight on the way stopped the walk
    }
    return false;
  }

  // Walks onto the cell; true once the walk has ended there.
  bool StepOnto(engine::Vector2 cell, bool openDoorsOnly = false) {
    for (int tries = 0; tries < 10; ++tries) {
      if (!GetBeside(cell, openDoorsOnly)) return false;
      if (WalkTo(cell) && PlayerCell() == cell) return true;
    }
    return false;
  }

  // Walks through the doors to a cell beside the given one; false when no way is found.
  bool GetBeside(engine::Vector2 cell, bool openDoorsOnly = false, Quillmere::MapEvent* goal = nullptr) {
    for (int tries = 0; tries < 40; ++tries) {
      if (!Settle()) return false;
      std::optional<std::vector<Hop>> route = Route(cell, openDoorsOnly);
      if (!route) {
        if (openDoorsOnly || !PressAReachableSwitch(goal)) return false;
        continue;
      }
      if (!route->empty()) {
        PassDoor(route->front());
        continue;
      }
      for (engine::Vector2 beside : Around(cell))
        if (beside == PlayerCell()) return true;
      for (engine::Vector2 beside : Around(cell))
        if (Standable(beside) && Connected(PlayerCell(), beside) && WalkTo(beside) && Settle() && PlayerCell() == beside)
          return true;
    }
    return false;
  }

  // A way to a cell beside the given one exists through the open doors alone.
  bool ReachableThroughOpenDoors(engine::Vector2 cell) { return Route(cell, true).has_value(); }

  // Waits until no fight, passage, stop or panel holds the player.
  bool Settle(double seconds = 90) {
    for (double t = 0; t < seconds; t += 1.0 / 30) {
      if (ChooseLevelUpWhenShown() || CloseWhenShown(em->expUICtr->diaryView.Get(), &Quillmere::DiaryView::closeButton) ||
          CloseWhenShown(em->expUICtr->wordDetailHUD.Get(), &Quillmere::WordDetailHUD::quitButton))
        continue;
      if (!bp->isInFight && !bp->isInPosFixAfterFight && !bp->isInEvent && !bp->isInMoving() && !bp->refuseNewPath &&
          !bp->isDead && !em->expUICtr->IsEnteringLevel())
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
  static bool Passable(Quillmere::Door* door, bool openDoorsOnly) {
    if (door->isOpen || openDoorsOnly) return door->isOpen;
    return typeid(*door) == typeid(Quillmere::Door) && door->isWordTrigger;
  }
  static engine::Vector2 Beyond(Quillmere::Door* door, engine::Vector2 front) {
    const engine::Vector2 at = Cell(door);
    return {door->pairDoorPos.x + (at.x - front.x), door->pairDoorPos.y + (at.y - front.y)};
  }

  // The doors to pass, first to last, until a cell beside the goal can be walked to; an
  // empty route when it can be reached at once, none when no doors lead there.
  std::optional<std::vector<Hop>> Route(engine::Vector2 goal, bool openDoorsOnly) {
    std::vector<Quillmere::Door*> doors;
    for (auto* d : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Quillmere::Door>())
      if (Passable(d, openDoorsOnly)) doors.push_back(d);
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
    if (PlayerCell() != hop.front && (!WalkTo(hop.front) || !Settle() || PlayerCell() != hop.front)) return;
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

  // Presses a switch the player can reach: it may open the switch door in the way.
  bool PressAReachableSwitch(Quillmere::MapEvent* goal) {
    for (auto* sw : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Quillmere::PressSwitch>()) {
      if (sw->hasTriggered || sw == goal || !Route(Cell(sw), false)) continue;
      return Reach(sw, sw->isWordTriggered() ? std::optional<bool>(true) : std::nullopt) && Settle() && sw->hasTriggered;
    }
    return false;
  }

  // A diary page walked over is read, and the word card a wrong answer shows is looked at,
  // then closed; true when the panel was shown.
  template <class Panel>
  bool CloseWhenShown(Panel* panel, engine::Handle<engine::Button> Panel::*close) {
    if (!panel || !panel->gameObject()->activeInHierarchy() || panel->inZoomingOut) return false;
    if (!TapButton(panel->*close)) panel->gameObject()->SetActive(false);
    return true;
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
