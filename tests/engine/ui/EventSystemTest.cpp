/*
 * Checks how touches become pointer events: which object receives each event, in what order, and
 * when a click, drag or drop is held back. Handlers built from a chosen set of interfaces write
 * "object:event" entries into one shared log, and the tests compare that log after driving
 * simulated presses, moves and releases. Other tests look at raycast order, the drag threshold,
 * and presses that are cut short by the handler or by an input reset.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/harness/Touch.h"

using namespace engine;
using testing_support::Drag;
using testing_support::MoveTo;
using testing_support::Press;
using testing_support::Release;
using testing_support::Tap;

namespace {

using Log = std::vector<std::string>;

// Logs "<object>:<event>" for every interface it implements.
template <class... I>
class Logger : public Component, public I... {
 public:
  // The clone copies the log pointer too, so a copied handler writes to the same log.
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Logger>(*this); }
  const char* TypeName() const override { return "Logger"; }
  Log* log = nullptr;
  // A handler without a log stays silent, so the pointer may be left null.
  void Note(const char* what) {
    if (log) log->push_back(name() + ":" + what);
  }
  // These carry no override keyword because a given Logger may lack the interface. A method whose
  // interface is among the bases overrides it; the others are ordinary methods that the event
  // system cannot reach.
  void OnPointerDown(PointerEventData&) { Note("down"); }
  void OnPointerUp(PointerEventData&) { Note("up"); }
  void OnPointerClick(PointerEventData&) { Note("click"); }
  void OnPointerEnter(PointerEventData&) { Note("enter"); }
  void OnPointerExit(PointerEventData&) { Note("exit"); }
  void OnBeginDrag(PointerEventData&) { Note("begindrag"); }
  void OnDrag(PointerEventData&) { Note("drag"); }
  void OnEndDrag(PointerEventData&) { Note("enddrag"); }
  void OnDrop(PointerEventData&) { Note("drop"); }
};

using Everything = Logger<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerEnterHandler,
                          IPointerExitHandler, IBeginDragHandler, IDragHandler, IEndDragHandler, IDropHandler>;
using ClickOnly = Logger<IPointerClickHandler>;
using DragOnly = Logger<IBeginDragHandler, IDragHandler, IEndDragHandler>;
using DragAndClick = Logger<IPointerClickHandler, IBeginDragHandler, IDragHandler, IEndDragHandler>;
using DragClickDrop = Logger<IPointerClickHandler, IBeginDragHandler, IDragHandler, IEndDragHandler, IDropHandler>;

class EventSystemTest : public testing_support::UiTest {
 protected:
  // The log belongs to the fixture and is shared by the handlers of a test, so the order of
  // entries across objects can be compared. Clear it between gestures.
  template <class L>
  L* Attach(GameObject* go) {
    auto* l = go->AddComponent<L>();
    l->log = &log;
    return l;
  }
  // Names the hits at a screen point, frontmost first. A hit without an object becomes "?", which
  // shows up as a failed comparison instead of a null dereference.
  std::vector<std::string> HitNames(Vector2 p) {
    std::vector<std::string> out;
    for (auto& r : engine().events().RaycastAll(p)) out.push_back(r.gameObject ? r.gameObject->name() : "?");
    return out;
  }
  Log log;
};

TEST_F(EventSystemTest, TapSendsEnterBeforeDownAndReleaseOrderUpClickExit) {
  Canvas* canvas = MakeCanvas("Canvas");
  Attach<Everything>(MakeRect("Button", canvas, {100, 100, 200, 200}));

  const Log tap{"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"};
  Press({200, 200});
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
  // Pointer 1 never touched the screen, so it is over nothing while pointer 0 rests on the button.
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(1));
  testing_support::Hold(0.5);  // a finger resting in place sends nothing more
  Release();
  EXPECT_EQ(log, tap);
  Step();
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());

  log.clear();
  testing_support::TapWorld({200, 200, 0});  // no camera: world and screen coincide
  EXPECT_EQ(log, tap);

  // With a main camera, the world point it shows at a screen point taps that screen point.
  GameObject* camObject = Make("Camera");
  camObject->SetTag("MainCamera");
  Camera* cam = camObject->AddComponent<Camera>();
  // Moving the camera off the origin makes world and screen coordinates differ, so this tap lands
  // on the button only if the point is converted back through the camera.
  camObject->transform()->SetPosition({3, 4, -10});
  log.clear();
  testing_support::TapWorld(cam->ScreenToWorldPoint({200, 200, 0}));
  EXPECT_EQ(log, tap);

  log.clear();
  Tap({600, 600});
  EXPECT_TRUE(log.empty());
  // A finger that is down over empty space still counts as over nothing.
  Press({600, 600});
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventSystemTest, DragOntoDropTargetKeepsEnterExitAndReleasesInOrder) {
  Canvas* canvas = MakeCanvas("Canvas");
  Attach<Everything>(MakeRect("Source", canvas, {100, 100, 200, 200}));
  Attach<Everything>(MakeRect("Target", canvas, {500, 100, 200, 200}));

  // Pointer x goes 200 -> 300 (Source's edge) -> 400 (nothing) -> 500 (Target's edge) -> 600.
  Drag({200, 200}, {600, 200}, 4);
  // Edges count as inside: at 300 the source has not been left, and at 500 the target is entered.
  // Enter and exit come before the drag of the same move, so at 400 the exit precedes it. On
  // release the order is up, drop, end of drag, exit, and the source gets no click.
  EXPECT_EQ(log, (Log{"Source:enter", "Source:down", "Source:begindrag", "Source:drag", "Source:exit",
                      "Source:drag", "Target:enter", "Source:drag", "Source:drag", "Source:up", "Target:drop",
                      "Source:enddrag", "Target:exit"}));
}

TEST_F(EventSystemTest, ClickNeedsReleaseOverPressedHandlerWithoutDropOrForeignDrag) {
  Canvas* canvas = MakeCanvas("Canvas");
  Attach<ClickOnly>(MakeRect("Plain", canvas, {100, 100, 200, 200}));
  Attach<ClickOnly>(MakeRect("Other", canvas, {100, 400, 200, 200}));
  Attach<DragAndClick>(MakeRect("Draggable", canvas, {500, 100, 200, 200}));
  Attach<DragClickDrop>(MakeRect("Droppable", canvas, {500, 400, 200, 200}));
  GameObject* list = MakeRect("List", canvas, {800, 100, 200, 500});
  Attach<DragOnly>(list);
  Attach<ClickOnly>(MakeRect("Item", list, {800, 100, 200, 200}));

  struct Case {
    const char* name;
    std::vector<Vector2> path;  // press, moves, release
    const char* clicked;        // "" for no click
  };
  // A drag by the pressed object itself leaves its click alone, so dragging away and back still
  // clicks. A release on a drop handler counts as a drop and cancels the click, even when it is
  // the same object. The item also loses its click when its list takes the drag, although (900,
  // 260) is still inside the item. Moving by (5, 5) covers only about 7.07 pixels.
  const std::vector<Case> cases = {
      {"release on the pressed object", {{200, 200}, {200, 200}}, "Plain"},
      {"release on empty space", {{200, 200}, {400, 200}, {400, 200}}, ""},
      {"release on another click handler", {{200, 200}, {200, 500}, {200, 500}}, ""},
      {"wander inside an object that cannot drag", {{150, 150}, {280, 280}, {200, 200}}, "Plain"},
      {"drag away and back without a drop", {{600, 200}, {400, 200}, {600, 200}}, "Draggable"},
      {"move under the drag threshold", {{600, 200}, {605, 205}, {605, 205}}, "Draggable"},
      {"drag back onto itself as a drop target", {{600, 500}, {400, 500}, {600, 500}}, ""},
      {"drag onto a drop target", {{600, 200}, {600, 500}, {600, 500}}, ""},
      {"drag of the parent list started on its item", {{900, 200}, {900, 260}, {900, 260}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    Press(c.path.front());
    // The last point of each path repeats the position before it or the press, and the release
    // then happens there.
    for (size_t i = 1; i < c.path.size(); ++i) MoveTo(c.path[i]);
    Release();
    Log clicks;
    // Only clicks are compared; the enter, exit and drag entries of these paths are left to other
    // tests.
    for (auto& entry : log)
      if (entry.ends_with(":click")) clicks.push_back(entry);
    EXPECT_EQ(clicks, *c.clicked ? Log{std::string(c.clicked) + ":click"} : Log{});
  }
}

TEST_F(EventSystemTest, EventsBubbleToNearestLiveHandler) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* panel = MakeRect("Panel", canvas, {0, 0, 1000, 1000});
  Attach<Everything>(panel);
  GameObject* row = MakeRect("Row", panel, {100, 100, 400, 200});
  auto* cell = Attach<ClickOnly>(MakeRect("Cell", row, {100, 100, 100, 100}));

  Tap({300, 200});  // on Row, which handles nothing
  EXPECT_EQ(log, (Log{"Panel:enter", "Panel:down", "Panel:up", "Panel:click", "Panel:exit"}));

  log.clear();
  Tap({150, 150});  // on Cell: only the click stops there
  // Each event looks for its own handler, going up from the object that was hit, so one tap can be
  // split between the cell and its panel.
  EXPECT_EQ(log, (Log{"Panel:enter", "Panel:down", "Panel:up", "Cell:click", "Panel:exit"}));

  log.clear();
  // Switching off the handler leaves the cell's graphic in place to be hit, and the search passes
  // on to the panel.
  cell->SetEnabled(false);
  Tap({150, 150});
  EXPECT_EQ(log, (Log{"Panel:enter", "Panel:down", "Panel:up", "Panel:click", "Panel:exit"}));
}

TEST_F(EventSystemTest, RaycastOrdersByCanvasThenHierarchyAndSkipsHiddenTargets) {
  Canvas* front = MakeCanvas("Front", 5);
  MakeRect("F1", front, {0, 0, 500, 500});
  Canvas* back = MakeCanvas("Back", 0);
  MakeRect("B1", back, {0, 0, 500, 500});
  GameObject* b2 = MakeRect("B2", back, {0, 0, 500, 500});
  MakeRect("B2child", b2, {0, 0, 500, 500});
  // Its order of 10 puts it above the front canvas at 5, although its parent canvas has only 0.
  Canvas* nested = MakeCanvas("Nested", 10, back->gameObject());
  MakeRect("N1", nested, {0, 0, 500, 500});
  GameObject* off = MakeRect("Off", back, {0, 0, 500, 500});
  GameObject* noTarget = MakeRect("NoTarget", back, {0, 0, 500, 500});
  MakeRect("Elsewhere", back, {600, 600, 100, 100});
  off->SetActive(false);
  noTarget->GetComponent<Graphic>()->SetRaycastTarget(false);

  struct Case {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> hits;
  };
  // The changes add up: each case starts from the state the previous one left, so their order
  // matters. Within a canvas the hits are the draw order reversed, a child before its parent and
  // later siblings first. The last case also empties the nested canvas, because disabling a canvas
  // hides those inside it.
  const std::vector<Case> cases = {
      {"initial", [] {}, {"N1", "F1", "B2child", "B2", "B1"}},
      {"front canvas sent behind", [&] { front->SetSortingOrder(-1); }, {"N1", "B2child", "B2", "B1", "F1"}},
      {"sibling moved first", [&] { b2->transform()->SetAsFirstSibling(); }, {"N1", "B1", "B2child", "B2", "F1"}},
      {"graphic disabled", [&] { b2->GetComponent<Graphic>()->SetEnabled(false); }, {"N1", "B1", "B2child", "F1"}},
      {"front canvas disabled", [&] { front->SetEnabled(false); }, {"N1", "B1", "B2child"}},
      {"parent of nested canvas disabled", [&] { back->SetEnabled(false); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The change runs here, not when the table is built.
    c.change();
    EXPECT_EQ(HitNames({250, 250}), c.hits);
  }
}

TEST_F(EventSystemTest, DragBeginsAtThreshold) {
  Canvas* canvas = MakeCanvas("Canvas");
  Attach<DragOnly>(MakeRect("Handle", canvas, {0, 0, 500, 500}));
  struct Case {
    float threshold;
    Vector2 move;
    bool drags;
  };
  // The distance is a straight line and reaching the threshold is enough: (6, 8) is exactly 10 and
  // drags, while (20, 20) is about 28.28 and stays below 30.
  const std::vector<Case> cases = {
      {10, {9, 0}, false}, {10, {6, 8}, true}, {10, {0, -10}, true}, {30, {20, 20}, false}, {30, {30, 0}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.threshold << " / " << c.move.x << "," << c.move.y);
    log.clear();
    engine().events().dragThreshold = c.threshold;
    // One single move gives exactly one drag event.
    Drag({200, 200}, Vector2{200, 200} + c.move, 1);
    const Log dragged{"Handle:begindrag", "Handle:drag", "Handle:enddrag"};
    EXPECT_EQ(log, c.drags ? dragged : Log{});
  }
}

// A handler that tears down its own object in the middle of a press.
class SelfDestroyer : public Component, public IPointerDownHandler, public IPointerUpHandler {
  ENGINE_COMPONENT(SelfDestroyer)

 public:
  // Chooses between hiding and destroying the object; set it before the press.
  bool deactivate = false;
  int ups = 0;
  void OnPointerDown(PointerEventData&) override {
    if (deactivate)
      gameObject()->SetActive(false);
    else
      Destroy(gameObject());
  }
  void OnPointerUp(PointerEventData&) override { ++ups; }
};

TEST_F(EventSystemTest, HandlersRemovingTheirObjectMidPressAreSafe) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* hidden = MakeRect("Hidden", canvas, {0, 0, 100, 100})->AddComponent<SelfDestroyer>();
  hidden->deactivate = true;
  MakeRect("Gone", canvas, {200, 0, 100, 100})->AddComponent<SelfDestroyer>();

  Drag({50, 50}, {80, 50}, 3);
  // The hidden object still exists, so its counter can be read: the release must not reach it. The
  // destroyed one is looked up by name instead, since a kept pointer would dangle.
  EXPECT_EQ(hidden->ups, 0);
  Drag({250, 50}, {280, 50}, 3);
  EXPECT_EQ(Find("Gone"), nullptr);

  // A touch that vanishes mid-drag (input reset) ends the drag without a click or drop.
  Attach<Everything>(MakeRect("Card", canvas, {500, 500, 100, 100}));
  Press({550, 550});
  MoveTo({580, 550});
  // Drops the entries of the press and the first move, so that only the ending is compared. The
  // card also handles clicks and drops, so their absence means they were not sent.
  log.clear();
  engine().input().Reset();
  Step();
  EXPECT_EQ(log, (Log{"Card:up", "Card:enddrag", "Card:exit"}));
}

}  // namespace
