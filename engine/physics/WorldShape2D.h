#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A collider's shape in world space for one query: a box (turned with its object), or a
// polyline whose points live in a buffer shared by every shape of the query (so building
// the shapes of a frame allocates nothing once the buffer has grown). Built by the
// colliders, used by Physics2D.
struct WorldShape2D {
  enum class Kind : uint8_t { Box, Polyline };
  Kind kind = Kind::Box;
  // The world bounds of the shape.
  Vector2 min{}, max{};
  // Box only: the box spans lo..hi in its own frame, where a world point p sits at
  // (Dot(p - origin, axisX), Dot(p - origin, axisY)). A box that is not turned (or turned
  // by whole quarter turns) uses the world frame itself, so its tests are exact.
  Vector2 origin{}, axisX{1, 0}, axisY{0, 1}, lo{}, hi{};
  uint32_t firstPoint = 0;
  uint32_t pointCount = 0;

  // A box of the given half size around center, turned by degrees counter-clockwise.
  static WorldShape2D Box(Vector2 center, Vector2 halfSize, float degrees);
  // Rotates v by degrees counter-clockwise, exactly for whole quarter turns.
  static Vector2 Rotate(Vector2 v, float degrees);

  bool turned() const { return axisX.y != 0; }
  // A world point in the box's frame.
  Vector2 ToFrame(Vector2 p) const;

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
