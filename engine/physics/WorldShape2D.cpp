/*
 * Holds the geometry behind contacts and queries, for boxes and polylines in world space. A point
 * or segment is tested against a box in the box's own frame: ToFrame converts it, and lo and hi
 * bound it, so turned boxes need no separate path there. Overlap is strict, while Cast and
 * Contains include the border. Polylines are read from the points buffer they were built into, so
 * callers must pass that same buffer.
 */
#include "engine/physics/WorldShape2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Zero when the vectors are parallel or one of them is zero.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool BoundsOverlap(const WorldShape2D& a, const WorldShape2D& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// This also holds for a box that is not turned, whose origin is zero and whose axes are the
// world's.
void Corners(const WorldShape2D& box, Vector2 out[4]) {
  const Vector2 frame[4] = {box.lo, {box.hi.x, box.lo.y}, box.hi, {box.lo.x, box.hi.y}};
  for (int i = 0; i < 4; ++i) out[i] = box.origin + box.axisX * frame[i].x + box.axisY * frame[i].y;
}

// Separating axes: two boxes overlap strictly unless their projections on one of the four
// edge directions at most touch.
bool TurnedBoxesOverlap(const WorldShape2D& a, const WorldShape2D& b) {
  Vector2 ca[4], cb[4];
  Corners(a, ca);
  Corners(b, cb);
  // Opposite edges are parallel, so two axes from each box cover the edge directions.
  for (Vector2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
    float minA = Vector2::Dot(ca[0], axis), maxA = minA;
    float minB = Vector2::Dot(cb[0], axis), maxB = minB;
    for (int i = 1; i < 4; ++i) {
      float pa = Vector2::Dot(ca[i], axis), pb = Vector2::Dot(cb[i], axis);
      minA = std::min(minA, pa);
      maxA = std::max(maxA, pa);
      minB = std::min(minB, pb);
      maxB = std::max(maxB, pb);
    }
    if (!(minA < maxB && minB < maxA)) return false;
  }
  return true;
}

// Clips p + t * d, t in [0, 1], against the closed box; false when nothing is left.
bool Clip(Vector2 p, Vector2 d, Vector2 mn, Vector2 mx, float& t0, float& t1) {
  t0 = 0;
  t1 = 1;
  const float ps[2] = {p.x, p.y}, ds[2] = {d.x, d.y}, lo[2] = {mn.x, mn.y}, hi[2] = {mx.x, mx.y};
  for (int axis = 0; axis < 2; ++axis) {
    // Without movement on this axis the division below would be by zero; the segment lies between
    // the two borders throughout or misses the box.
    if (ds[axis] == 0) {
      if (ps[axis] < lo[axis] || ps[axis] > hi[axis]) return false;
      continue;
    }
    // From x = -1 with d.x = 4, a box spanning 0 to 1 is entered at 0.25 and left at 0.5.
    float ta = (lo[axis] - ps[axis]) / ds[axis];
    float tb = (hi[axis] - ps[axis]) / ds[axis];
    // A negative direction meets the hi border first.
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

// a..b and the box lo..hi are in the box's frame.
bool SegmentCrossesBoxInside(Vector2 a, Vector2 b, Vector2 lo, Vector2 hi) {
  float t0, t1;
  Vector2 d = b - a;
  if (!Clip(a, d, lo, hi, t0, t1)) return false;
  // The clipped segment is a chord of the box: it reaches the inside exactly when its middle does.
  Vector2 mid = a + d * ((t0 + t1) * 0.5f);
  // A segment along the border has its middle on the border, so the strict comparisons reject it.
  return mid.x > lo.x && mid.x < hi.x && mid.y > lo.y && mid.y < hi.y;
}

bool PointOnSegment(Vector2 p, Vector2 c, Vector2 e) {
  constexpr float kTolerance = 1e-5f;
  Vector2 s = e - c;
  float ss = Vector2::Dot(s, s);
  // A segment of zero length is treated as the point c.
  float u = ss > 0 ? math::Clamp01(Vector2::Dot(p - c, s) / ss) : 0.f;
  return (c + s * u - p).sqrMagnitude() <= kTolerance * kTolerance;
}

// The first fraction of a..b that touches the segment c..e.
bool SegmentHit(Vector2 a, Vector2 b, Vector2 c, Vector2 e, float& fraction) {
  // Solves a + t * r = c + u * s. For a cast (0, 0) to (4, 0) and a segment (1, -1) to (1, 1),
  // denom is 8, t is 0.25 and u is 0.5.
  Vector2 r = b - a, s = e - c, qp = c - a;
  float denom = Cross(r, s);
  if (denom != 0) {
    float t = Cross(qp, s) / denom;
    float u = Cross(qp, r) / denom;
    if (t < 0 || t > 1 || u < 0 || u > 1) return false;
    fraction = t;
    return true;
  }
  float rr = Vector2::Dot(r, r);
  // A cast of zero length becomes a point test.
  if (rr == 0) {
    if (!PointOnSegment(a, c, e)) return false;
    fraction = 0;
    return true;
  }
  if (Cross(qp, r) != 0) return false;  // parallel, apart
  // On a shared line, both ends of c..e become fractions of a..b. Ends at -0.5 and 0.5 mean the
  // start is already on the segment, so the result is 0.
  float tc = Vector2::Dot(qp, r) / rr;
  float te = tc + Vector2::Dot(s, r) / rr;
  float lo = std::min(tc, te), hi = std::max(tc, te);
  if (hi < 0 || lo > 1) return false;
  fraction = std::max(lo, 0.f);
  return true;
}

}  // namespace

Vector2 WorldShape2D::Rotate(Vector2 v, float degrees) {
  float turns = std::fmod(degrees, 360.f);
  // fmod keeps the sign, so -90 is moved to 270 and reaches case 3.
  if (turns < 0) turns += 360.f;
  if (std::fmod(turns, 90.f) != 0) return math::Rotate(v, degrees);
  // A tiny negative angle can round to 360 above, which % 4 brings back to the default case.
  switch (static_cast<int>(turns / 90.f) % 4) {
    case 1: return {-v.y, v.x};
    case 2: return {-v.x, -v.y};
    case 3: return {v.y, -v.x};
    default: return v;
  }
}

WorldShape2D WorldShape2D::Box(Vector2 center, Vector2 halfSize, float degrees) {
  WorldShape2D s;
  s.kind = Kind::Box;
  Vector2 axis = Rotate({1, 0}, degrees);
  // Rotate returns exact zeros for quarter turns, so these comparisons need no tolerance.
  if (axis.y == 0 || axis.x == 0) {
    // A half size of (2, 1) turned by 90 degrees covers (1, 2) in the world.
    if (axis.x == 0) std::swap(halfSize.x, halfSize.y);
    s.lo = s.min = center - halfSize;
    s.hi = s.max = center + halfSize;
    return s;
  }
  s.origin = center;
  s.axisX = axis;
  s.axisY = {-axis.y, axis.x};
  s.lo = -halfSize;
  s.hi = halfSize;
  // Sums the reach of both half axes along x and y: half size (2, 1) at 45 degrees reaches about
  // 2.12 each way.
  Vector2 extent{std::fabs(axis.x) * halfSize.x + std::fabs(axis.y) * halfSize.y,
                 std::fabs(axis.y) * halfSize.x + std::fabs(axis.x) * halfSize.y};
  s.min = center - extent;
  s.max = center + extent;
  return s;
}

Vector2 WorldShape2D::ToFrame(Vector2 p) const {
  Vector2 d = p - origin;
  return {Vector2::Dot(d, axisX), Vector2::Dot(d, axisY)};
}

bool WorldShape2D::Overlap(const WorldShape2D& a, const WorldShape2D& b, const std::vector<Vector2>& points) {
  if (a.kind == Kind::Polyline && b.kind == Kind::Polyline) return false;
  // Bounds that merely touch cannot hold a point inside the box, for either kind.
  if (!BoundsOverlap(a, b)) return false;
  // Boxes that are not turned equal their bounds, so the check above has already settled them.
  if (a.kind == Kind::Box && b.kind == Kind::Box) return (!a.turned() && !b.turned()) || TurnedBoxesOverlap(a, b);
  const WorldShape2D& box = a.kind == Kind::Box ? a : b;
  const WorldShape2D& line = a.kind == Kind::Box ? b : a;
  for (uint32_t i = 1; i < line.pointCount; ++i) {
    const Vector2& p = points[line.firstPoint + i - 1];
    const Vector2& q = points[line.firstPoint + i];
    if (SegmentCrossesBoxInside(box.ToFrame(p), box.ToFrame(q), box.lo, box.hi)) return true;
  }
  return false;
}

bool WorldShape2D::Cast(const std::vector<Vector2>& points, Vector2 from, Vector2 to, float& fraction) const {
  if (kind == Kind::Box) {
    float t0, t1;
    Vector2 start = ToFrame(from);
    if (!Clip(start, ToFrame(to) - start, lo, hi, t0, t1)) return false;
    // t0 stays 0 when the cast starts inside the box.
    fraction = t0;
    return true;
  }
  bool hit = false;
  for (uint32_t i = 1; i < pointCount; ++i) {
    float t;
    if (SegmentHit(from, to, points[firstPoint + i - 1], points[firstPoint + i], t) && (!hit || t < fraction)) {
      fraction = t;
      hit = true;
    }
  }
  return hit;
}

bool WorldShape2D::Contains(const std::vector<Vector2>& points, Vector2 p) const {
  if (kind == Kind::Box) {
    Vector2 f = ToFrame(p);
    return f.x >= lo.x && f.x <= hi.x && f.y >= lo.y && f.y <= hi.y;
  }
  for (uint32_t i = 1; i < pointCount; ++i)
    if (PointOnSegment(p, points[firstPoint + i - 1], points[firstPoint + i])) return true;
  return false;
}

}  // namespace engine
