#pragma once
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace engine {

class Engine;

// Turns touch 0 into pointer events on UI objects. Each frame, right after input, it
// raycasts the canvases at the touch position and sends press, release, click, enter,
// exit, drag and drop events to the handlers of the hit objects. The engine owns it.
//
// Order on a press: enter (when not already entered), down. On a release: up, click,
// drop, end drag, exit. Up goes to the up handler above the object the press hit. A click needs the release over the click handler that took the
// press; it is lost when the release is a drop, or when a drag began on another object
// (a button inside a scrolled list). Drags begin once the pointer has moved
// dragThreshold pixels from the press; enter and exit keep arriving while dragging.
class EventSystem {
 public:
  explicit EventSystem(Engine& engine);
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The current engine's event system, or null.
  static EventSystem* current();
  // True when this frame's raycast for the finger hit a UI graphic (false without a touch).
  static bool IsPointerOverGameObject(int fingerId = 0);
  bool IsPointerOver(int fingerId = 0) const;

  // Every raycast target under the screen point, top-most first: higher canvas sorting
  // order first, then later in the hierarchy (depth first) first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

  // Called by the engine once per frame, after input.
  void Process();

  // Logical pixels the pointer must move from the press before a drag begins.
  float dragThreshold = 10;

 private:
  void Press(GameObject* hit);
  void Move(GameObject* hit);
  void Release(GameObject* hit, bool canceled);
  // Sends exit to the object entered so far and enter to the new one when they differ.
  void UpdateEntered(GameObject* hit);
  void ResetPointer();

  Engine& engine_;
  PointerEventData data_;
  bool pressed_ = false;
  bool overUI_ = false;
  // The object hit by the press, its click handler, and the enter/exit handler now entered.
  Handle<GameObject> pressHit_;
  Handle<GameObject> clickTarget_;
  Handle<GameObject> entered_;
};

}  // namespace engine
