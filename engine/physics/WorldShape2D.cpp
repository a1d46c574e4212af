#include "engine/physics/WorldShape2D.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool BoxesOverlap(const WorldShape2D& a, const WorldShape2D& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Clips p + t * d, t in [0, 1], against the closed box; false when nothing is left.
bool Clip(Vector2 p, Vector2 d, Vector2 mn, Vector2 mx, float& t0, float& t1) {
  t0 = 0;
  t1 = 1;
  const float ps[2] = {p.x, p.y}, ds[2] = {d.x, d.y}, lo[2] = {mn.x, mn.y}, hi[2] = {mx.x, mx.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (ds[axis] == 0) {
      if (ps[axis] < lo[axis] || ps[axis] > hi[axis]) return false;
      continue;
    }
    float ta = (lo[axis] - ps[axis]) / ds[axis];
    float tb = (hi[axis] - ps[axis]) / ds[axis];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

bool SegmentCrossesBoxInside(Vector2 a, Vector2 b, const WorldShape2D& box) {
  float t0, t1;
  Vector2 d = b - a;
  if (!Clip(a, d, box.min, box.max, t0, t1)) return false;
  // The clipped piece is a chord of the box: it reaches the inside exactly when its middle does.
  Vector2 mid = a + d * ((t0 + t1) * 0.5f);
  return mid.x > box.min.x && mid.x < box.max.x && mid.y > box.min.y && mid.y < box.max.y;
}

bool PointOnSegment(Vector2 p, Vector2 c, Vector2 e) {
  constexpr float kTolerance = 1e-5f;
  Vector2 s = e - c;
  float ss = Vector2::Dot(s, s);
  float u = ss > 0 ? math::Clamp01(Vector2::Dot(p - c, s) / ss) : 0.f;
  return (c + s * u - p).sqrMagnitude() <= kTolerance * kTolerance;
}

// The first fraction of a..b that touches the segment c..e.
bool SegmentHit(Vector2 a, Vector2 b, Vector2 c, Vector2 e, float& fraction) {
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
  if (rr == 0) {
    if (!PointOnSegment(a, c, e)) return false;
    fraction = 0;
    return true;
  }
  if (Cross(qp, r) != 0) return false;  // parallel, apart
  float tc = Vector2::Dot(qp, r) / rr;
  float te = tc + Vector2::Dot(s, r) / rr;
  float lo = std::min(tc, te), hi = std::max(tc, te);
  if (hi < 0 || lo > 1) return false;
  fraction = std::max(lo, 0.f);
  return true;
}

}  // namespace

bool WorldShape2D::Overlap(const WorldShape2D& a, const WorldShape2D& b, const std::vector<Vector2>& points) {
  if (a.kind == Kind::Polyline && b.kind == Kind::Polyline) return false;
  // Bounds that merely touch cannot hold a point inside the box, for either kind.
  if (!BoxesOverlap(a, b)) return false;
  if (a.kind == Kind::Box && b.kind == Kind::Box) return true;
  const WorldShape2D& box = a.kind == Kind::Box ? a : b;
  const WorldShape2D& line = a.kind == Kind::Box ? b : a;
  for (uint32_t i = 1; i < line.pointCount; ++i) {
    const Vector2& p = points[line.firstPoint + i - 1];
    const Vector2& q = points[line.firstPoint + i];
    if (SegmentCrossesBoxInside(p, q, box)) return true;
  }
  return false;
}

bool WorldShape2D::Cast(const std::vector<Vector2>& points, Vector2 from, Vector2 to, float& fraction) const {
  if (kind == Kind::Box) {
    float t0, t1;
    if (!Clip(from, to - from, min, max, t0, t1)) return false;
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
  if (kind == Kind::Box) return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  for (uint32_t i = 1; i < pointCount; ++i)
    if (PointOnSegment(p, points[firstPoint + i - 1], points[firstPoint + i])) return true;
  return false;
}

}  // namespace engine
