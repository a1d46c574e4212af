/*
 * Turns queued pointer samples into one touch state per frame; BeginFrame must run before that
 * frame's readers.
 */
#include "engine/core/Input.h"

namespace engine {

void Input::PushPointer(bool down, Vector2 screenPosition) { queue_.push_back({down, screenPosition}); }

void Input::BeginFrame() {
  bool wasDown = down_;
  Vector2 last = position_;
  // Take moves up to and including the first change of the button.
  while (!queue_.empty()) {
    Sample s = queue_.front();
    queue_.pop_front();
    position_ = s.position;
    if (s.down != wasDown) {
      down_ = s.down;
      break;
    }
  }
  if (down_ && !wasDown) {
    hasTouch_ = true;
    touch_ = {0, position_, {}, TouchPhase::Began};
  } else if (down_) {
    Vector2 delta = position_ - last;
    touch_ = {0, position_, delta, delta == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved};
  } else if (wasDown) {
    // The ended touch lasts one frame: down_ is now false, so without a new press the next call
    // reaches the last branch and clears hasTouch_.
    touch_ = {0, position_, position_ - last, TouchPhase::Ended};
    hasTouch_ = true;
  } else {
    hasTouch_ = false;
  }
}

void Input::Reset() {
  queue_.clear();
  down_ = hasTouch_ = false;
  touch_ = {};
}

}  // namespace engine
