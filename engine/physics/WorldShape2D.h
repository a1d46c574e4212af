#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A collider's shape in world space for one query: an axis-aligned box, or a polyline
// whose points live in a buffer shared by every shape of the query (so building the
// shapes of a frame allocates nothing once the buffer has grown). Built by the
// colliders, used by Physics2D.
struct WorldShape2D {
  enum class Kind : uint8_t { Box, Polyline };
  Kind kind = Kind::Box;
  // The box itself, or the bounds of the polyline.
  Vector2 min{}, max{};
  uint32_t firstPoint = 0;
  uint32_t pointCount = 0;

  // Strict overlap: shapes that only touch along a border or at a corner do not overlap.
  // A polyline overlaps a box when one of its segments passes through the box's inside;
  // two polylines never overlap.
  static bool Overlap(const WorldShape2D& a, const WorldShape2D& b, const std::vector<Vector2>& points);
  // The first point of the segment from..to that touches the shape (borders included), as a
  // fraction of the segment in [0, 1]; 0 when from lies inside or on the shape.
  bool Cast(const std::vector<Vector2>& points, Vector2 from, Vector2 to, float& fraction) const;
  // True when p lies inside or on the box, or on a segment of the polyline.
  bool Contains(const std::vector<Vector2>& points, Vector2 p) const;
};

}  // namespace engine
