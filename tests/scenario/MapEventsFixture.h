#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "battle/BattlePlayerController.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "explore/MapEvent.h"
#include "explore/NavigationHelper.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/GameDataCenter.h"
#include "foundation/MyResourceManager.h"
#include "foundation/TintHUD.h"
#include "model/CurrentMapEventsRecord.h"
#include "model/MapEventsRecord.h"
#include "explore/MapMonster.h"
#include "tests/explore/FloorFixture.h"
#include "tests/harness/Touch.h"
#include "words/WordPanelScript.h"

namespace testing_support {

// Map events on floors of the shipped data set: the floor is built by the real builder,
// the player walks by the real walker, and the word panels answer as the test scripts.
// A toast widget stands on the HUD so the events' toasts can be read. The monsters stand
// still, and the letters and the diary page are put away unless the fixture keeps them.
class MapEventsTest : public FloorTest {
 protected:
  // Builds the floor and waits until its entry save has closed.
  Quillmere::ExploreManager* EnterFloor(int floor, int mapIndex,
                                        Quillmere::MapSetUpFrom from = Quillmere::MapSetUpFrom::LastLevel) {
    em = Enter(floor, mapIndex, from);
    if (!em) return nullptr;
    bp = em->battlePlayerCtr.Get();
    AddToastWidget();
    QuietMonsters();
    if (!keepLettersAndDiary) ClearFragmentsAndDiary();
    StepUntil([] { return engine::Time::timeScale() == 1; }, 5);
    return em;
  }
  // Set by fixtures whose tests are about the floor's letters or its diary page.
  bool keepLettersAndDiary = false;

  template <class Kind>
  std::vector<Kind*> All() {
    std::vector<Kind*> out;
    for (Kind* k : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Kind>())
      if (typeid(*k) == typeid(Kind)) out.push_back(k);
    return out;
  }
  template <class Kind>
  Kind* At(float x, float y) {
    for (Kind* k : All<Kind>())
      if (Cell(k) == engine::Vector2{x, y}) return k;
    return nullptr;
  }
  static engine::Vector2 Cell(engine::Component* c) {
    engine::Vector3 p = c->transform()->position();
    return {std::nearbyint(p.x), std::nearbyint(p.y)};
  }
  engine::Vector2 PlayerCell() const { return Cell(bp); }

  // Puts the player on a cell, standing.
  void PlaceOn(engine::Vector2 cell) {
    bp->transform()->SetPosition({cell.x, cell.y, 0});
    bp->SetNavigationOrigin({cell.x, cell.y, 0});
    Step();
  }
  // Walks the player to the cell by the walker; true once the walk has ended (or an event
  // holds the player).
  bool WalkTo(engine::Vector2 cell, double seconds = 15) {
    if (!bp->MoveToPosition({cell.x, cell.y, 0}, Gen()->mapWalkableInfoArray)) return false;
    Step();
    return StepUntil([&] { return !bp->isInMoving() && bp->pathPosList.empty(); }, seconds);
  }
  // Walks to a free neighbour of the event, then into it; true once the walk has entered it.
  bool WalkInto(Quillmere::MapEvent* event) {
    const engine::Vector2 cell = Cell(event);
    const engine::Vector2 from = ReachableNeighbour(cell);
    if (from.x < 0) return false;
    if (PlayerCell() != from && !WalkTo(from)) return false;
    em->currentEnteredMapEvent = nullptr;
    bp->MoveToPosition({cell.x, cell.y, 0}, Gen()->mapWalkableInfoArray);
    return StepUntil([&] { return em->currentEnteredMapEvent.Get() == event && !bp->isInMoving(); }, 5);
  }
  // A walkable neighbour of the cell from which the player can reach it, or (-1, -1).
  engine::Vector2 ReachableNeighbour(engine::Vector2 cell) {
    const engine::Vector2 around[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (engine::Vector2 d : around) {
      engine::Vector2 n{cell.x + d.x, cell.y + d.y};
      if (!Gen()->IsInMap(int(n.x), int(n.y)) || Gen()->mapWalkableInfoArray[int(n.x)][int(n.y)] != 1) continue;
      if (n == PlayerCell() ||
          !bp->navHelper->FindPath(bp->transform()->position(), {n.x, n.y, 0}, Gen()->mapWalkableInfoArray).empty())
        return n;
    }
    return {-1, -1};
  }

  // Taps a panel's button through the screen, once the panel has zoomed in.
  bool TapButton(const engine::Handle<engine::Button>& button) {
    if (!button) return false;
    StepSeconds(0.5);
    auto* rect = button->GetComponent<engine::RectTransform>();
    if (!rect || !button->gameObject()->activeInHierarchy()) {
      ADD_FAILURE() << "no active button " << (button ? button->gameObject()->name() : "");
      return false;
    }
    Tap(rect->worldRect().center());
    return true;
  }

  // A panel of the exploration canvas, shown or hidden.
  template <class T>
  T* Panel() {
    auto found = em->expUICtr->gameObject()->GetComponentsInChildren<T>(true);
    return found.empty() ? nullptr : found.front();
  }
  // Taps the centre of an active UI object by its path under a panel.
  bool TapIn(engine::Component* panel, const std::string& path) {
    engine::Transform* t = panel->transform()->Find(path);
    auto* rt = t && t->gameObject()->activeInHierarchy() ? t->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) {
      ADD_FAILURE() << "no active UI object " << path;
      return false;
    }
    Tap(rt->worldRect().center());
    return true;
  }
  bool TapObject(engine::GameObject* go) {
    auto* rt = go && go->activeInHierarchy() ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return false;
    Tap(rt->worldRect().center());
    return true;
  }
  // The toasts shown and still standing, oldest first.
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    if (!toasts) return out;
    for (auto& t : toasts->singleTextTints)
      if (t && t->gameObject()->activeInHierarchy()) out.push_back(t->text());
    return out;
  }
  bool Toasted(const std::string& text) {
    for (const std::string& t : Toasts())
      if (t == text) return true;
    return false;
  }

  Quillmere::GameDataCenter& Data() { return *Quillmere::GameManager::Instance()->gameDataCenter; }
  bool Permanent(int mapIndex, engine::Vector2 cell) {
    return Quillmere::MapEventsRecord::IsMapEventTriggered(Data().mapEventsRecords(), mapIndex, cell);
  }
  bool ThisVisit(engine::Vector2 cell) {
    auto record = Data().currentMapEventsRecord();
    return record && record->IsMapEventTriggered(0, cell);
  }

  Quillmere::ExploreManager* em = nullptr;
  Quillmere::BattlePlayerController* bp = nullptr;
  engine::Handle<Quillmere::TintHUD> toasts;

 private:
  void AddToastWidget() {
    if (!em->expUICtr) return;
    if (!toasts) {
      auto prefab = Quillmere::MyResourceManager::Instance()->LoadAssets<engine::Prefab>("ui/widgets", "TintHUD");
      engine::GameObject* go = prefab.empty() ? nullptr : engine::Instantiate(prefab[0]->root(), em->expUICtr->gameObject());
      toasts = go ? go->GetComponent<Quillmere::TintHUD>() : nullptr;  // a handle: a restart drops it
    }
    em->expUICtr->hintHUD = toasts;
  }
};

}  // namespace testing_support
