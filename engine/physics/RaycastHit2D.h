#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// The result of a line cast: the collider hit (null for no hit), where along the line and
// how far from its start. Valid only within the call that received it.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point{};
  float distance = 0;
  float fraction = 0;
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
