#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

// What a raycast hit: the object of the top-most graphic under a screen point.
struct RaycastResult {
  Handle<GameObject> gameObject;
  Vector2 screenPosition;
  // The sorting order of the hit graphic's nearest canvas.
  int sortingOrder = 0;
};

// The state of one pointer (finger 0, or the mouse standing for it) that the event
// system hands to every handler. The event system owns it for the whole press; a
// handler may read it during the call and keep nothing but copies of its values.
struct PointerEventData {
  int pointerId = 0;
  int button = 0;
  // Screen pixels, origin bottom-left, y up.
  Vector2 position;
  // Movement since the previous frame.
  Vector2 delta;
  Vector2 pressPosition;
  // The object that took the press (its pointer-down handler, else its click handler).
  Handle<GameObject> pointerPress;
  // The object the press would drag (its drag handler), set from the press on.
  Handle<GameObject> pointerDrag;
  // The object the pointer is over, while it is down.
  Handle<GameObject> pointerEnter;
  RaycastResult pointerCurrentRaycast;
  // True from the begin-drag event until the release.
  bool dragging = false;
  // The camera of the pressed canvas; null for screen-space overlay canvases.
  Camera* pressEventCamera = nullptr;
};

}  // namespace engine
