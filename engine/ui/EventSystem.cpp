/*
 * Turns the first touch into pointer events for UI objects. Each Process call refreshes data_ from
 * the touch, raycasts the canvases and runs Press, Move or Release by phase; the handlers all
 * receive that same data_. Press records the targets of the gesture, Move starts and continues a
 * drag, and Release sends up, click, drop and end-drag in that order before clearing the state.
 * Objects are kept in handles from one event to the next, because a handler may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasIndex.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// A raycast result with the depth-first rank of its object, which is needed only for sorting.
struct Hit {
  RaycastResult result;
  int order;
};

template <class... I>
bool HandlesAny(const Component* c) {
  return c->isActiveAndEnabled() && (... || (dynamic_cast<const I*>(c) != nullptr));
}

// The nearest object, from go up through its parents, with a live component implementing
// any of the interfaces.
template <class... I>
GameObject* FindHandler(GameObject* go) {
  for (; go; go = go->parent())
    for (auto& c : go->components())
      if (HandlesAny<I...>(c.get())) return go;
  return nullptr;
}

// Calls every active and enabled component of go implementing I; components that go
// away or get disabled by an earlier handler are skipped.
template <class I, class Call>
void Execute(GameObject* go, Call call) {
  if (!go) return;
  // Collected before any call, since a handler may add or remove components and upset a loop over
  // the live list.
  std::vector<Handle<Component>> targets;
  for (auto& c : go->components())
    if (HandlesAny<I>(c.get())) targets.emplace_back(c.get());
  for (auto& h : targets) {
    Component* c = h.Get();
    if (c && c->isActiveAndEnabled()) call(*dynamic_cast<I*>(c));
  }
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}

EventSystem* EventSystem::current() { return Engine::Current() ? &Engine::Current()->events() : nullptr; }

bool EventSystem::IsPointerOverGameObject(int fingerId) {
  EventSystem* es = current();
  return es && es->IsPointerOver(fingerId);
}

// Only finger 0 is followed, so other ids report false.
bool EventSystem::IsPointerOver(int fingerId) const { return fingerId == 0 && overUI_; }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  std::vector<Hit> hits;
  for (const CanvasIndex::Entry& entry : engine_.canvases().Entries(engine_.scene())) {
    if (!entry.canvas->isShown()) continue;
    const GameObject* last = nullptr;  // one hit per object: its first graphic that takes it
    for (const CanvasIndex::Target& t : entry.raycast) {
      GameObject* go = t.graphic->gameObject();
      // An object's graphics are adjacent in the list, so comparing with the last hit object is
      // enough. A miss does not set last, so a later graphic of the same object can still take the
      // point.
      if (go == last || !t.graphic->raycastTarget() || !t.graphic->Raycast(screenPoint)) continue;
      hits.push_back({{go, screenPoint, entry.canvas->sortingOrder()}, t.rank});
      last = go;
    }
  }
  // Front to back, the reverse of drawing: the higher sorting order first, then the higher rank.
  // Hits with order and rank (0, 5), (1, 2) and (0, 7) come out as (1, 2), (0, 7), (0, 5).
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
    return a.order > b.order;
  });
  std::vector<RaycastResult> out;
  out.reserve(hits.size());
  for (auto& h : hits) out.push_back(h.result);
  return out;
}

void EventSystem::Process() {
  // Cleared first so that the early return without a touch leaves it false.
  overUI_ = false;
  Input& input = engine_.input();
  if (input.touchCount() == 0) {
    // The touch vanished without a release (input was reset): end the press quietly.
    if (pressed_) Release(nullptr, true);
    return;
  }
  Touch touch = input.GetTouch(0);
  // Must come before the position is overwritten. Without an open press there is no earlier point
  // to measure from, so the delta is zero.
  data_.delta = pressed_ ? touch.position - data_.position : Vector2{};
  data_.position = touch.position;
  std::vector<RaycastResult> hits = RaycastAll(touch.position);
  data_.pointerCurrentRaycast = hits.empty() ? RaycastResult{nullptr, touch.position, 0} : hits.front();
  GameObject* hit = data_.pointerCurrentRaycast.gameObject.Get();
  overUI_ = hit != nullptr;

  switch (touch.phase) {
    case TouchPhase::Began:
      // A press still open when a new touch begins is ended as canceled: it gets its up event but
      // no click or drop.
      if (pressed_) Release(nullptr, true);
      Press(hit);
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      // A touch already under way with no open press starts one here.
      if (pressed_)
        Move(hit);
      else
        Press(hit);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (pressed_) Release(hit, touch.phase == TouchPhase::Canceled);
      break;
  }
}

void EventSystem::Press(GameObject* hit) {
  pressed_ = true;
  data_.pressPosition = data_.position;
  data_.delta = {};
  data_.dragging = false;
  data_.pressEventCamera = nullptr;  // overlay canvases only
  pressHit_ = hit;
  UpdateEntered(hit);
  GameObject* down = FindHandler<IPointerDownHandler>(hit);
  GameObject* click = FindHandler<IPointerClickHandler>(hit);
  clickTarget_ = click;
  // Falls back to the click handler, so an object that takes clicks but not down events still
  // counts as pressed.
  data_.pointerPress = down ? down : click;
  // Any one of the three drag interfaces is enough to become the drag target.
  data_.pointerDrag = FindHandler<IBeginDragHandler, IDragHandler, IEndDragHandler>(hit);
  // Called last, when the press state is complete, because the handler can read it through data_.
  Execute<IPointerDownHandler>(down, [this](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Move(GameObject* hit) {
  UpdateEntered(hit);
  // Measured from the press point, not from the last frame, so slow movement adds up. Once the
  // drag has begun, coming back within the threshold does not end it.
  if (data_.pointerDrag && !data_.dragging &&
      Vector2::Distance(data_.position, data_.pressPosition) >= dragThreshold) {
    data_.dragging = true;
    Execute<IBeginDragHandler>(data_.pointerDrag.Get(), [this](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
  }
  // Also runs in the frame the drag begins, so that frame's movement is not lost; a pointer at
  // rest sends no drag event.
  if (data_.dragging && data_.delta != Vector2{})
    Execute<IDragHandler>(data_.pointerDrag.Get(), [this](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(GameObject* hit, bool canceled) {
  // Held by handle because the up handler below may destroy the hit object before it is searched
  // for drop and click handlers.
  Handle<GameObject> hitHandle(hit);
  Execute<IPointerUpHandler>(FindHandler<IPointerUpHandler>(pressHit_.Get()),
                             [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });

  GameObject* drop = (data_.dragging && !canceled) ? FindHandler<IDropHandler>(hitHandle.Get()) : nullptr;
  Handle<GameObject> dropHandle(drop);
  GameObject* click = clickTarget_.Get();
  // Dragging the click target itself still allows a click; dragging another object, such as a list
  // around a button, rules it out.
  bool draggedElsewhere = data_.dragging && data_.pointerDrag.Raw() != clickTarget_.Raw();
  // The release must lead to the same click handler as the press did, and a drop takes precedence
  // over a click.
  if (!canceled && click && !drop && !draggedElsewhere && FindHandler<IPointerClickHandler>(hitHandle.Get()) == click)
    Execute<IPointerClickHandler>(click, [this](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  Execute<IDropHandler>(dropHandle.Get(), [this](IDropHandler& h) { h.OnDrop(data_); });
  // Does not depend on canceled, so a drag that began is also closed when the touch is canceled.
  if (data_.dragging)
    Execute<IEndDragHandler>(data_.pointerDrag.Get(), [this](IEndDragHandler& h) { h.OnEndDrag(data_); });
  // Sends the exit event, so it must run before ResetPointer clears entered_.
  UpdateEntered(nullptr);
  ResetPointer();
}

void EventSystem::UpdateEntered(GameObject* hit) {
  data_.pointerEnter = hit;
  GameObject* target = FindHandler<IPointerEnterHandler, IPointerExitHandler>(hit);
  GameObject* old = entered_.Get();
  if (old == target) return;
  // Set before the handlers run. The new target then goes into a handle, because an exit handler
  // may destroy it before its enter event.
  entered_ = target;
  Handle<GameObject> targetHandle(target);
  Execute<IPointerExitHandler>(old, [this](IPointerExitHandler& h) { h.OnPointerExit(data_); });
  Execute<IPointerEnterHandler>(targetHandle.Get(), [this](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

void EventSystem::ResetPointer() {
  pressed_ = false;
  data_.dragging = false;
  data_.pointerPress = nullptr;
  data_.pointerDrag = nullptr;
  data_.pointerEnter = nullptr;
  clickTarget_ = nullptr;
  pressHit_ = nullptr;
  entered_ = nullptr;
}

}  // namespace engine
