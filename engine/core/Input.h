#pragma once
#include <deque>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// Touch 0, fed by the backend (the mouse on a desktop, scripted taps in tests).
// Pointer changes are queued; each frame takes at most one press or release, so a
// press and release between two frames still give a Began frame and an Ended frame.
class Input {
 public:
  void PushPointer(bool down, Vector2 screenPosition);
  void BeginFrame();

  int touchCount() const { return hasTouch_ ? 1 : 0; }
  // The touch with the given index; index 0 is the only one.
  Touch GetTouch(int index) const { return index == 0 ? touch_ : Touch{}; }
  bool GetMouseButton(int button) const { return button == 0 && down_; }
  bool GetMouseButtonDown(int button) const { return button == 0 && hasTouch_ && touch_.phase == TouchPhase::Began; }
  bool GetMouseButtonUp(int button) const { return button == 0 && hasTouch_ && touch_.phase == TouchPhase::Ended; }
  Vector2 mousePosition() const { return position_; }
  void Reset();

 private:
  struct Sample {
    bool down;
    Vector2 position;
  };
  std::deque<Sample> queue_;
  bool down_ = false;
  bool hasTouch_ = false;
  Vector2 position_;
  Touch touch_;
};

}  // namespace engine
