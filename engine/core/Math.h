/*
 * Does the arithmetic on small value types that own no resources and can be copied freely. Default
 * vectors and rectangles are all zero, while a default Color is opaque white. Vector2 and Vector3
 * convert into each other implicitly, so a function taking one accepts the other, with z dropped
 * one way and set to 0 the other. The Lerp functions do not limit t, so a value outside 0 to 1
 * extrapolates; a caller that needs limits applies math::Clamp01 first.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

// Plain 2D/3D vectors, colours and rectangles shared by every engine module.
struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  // Compares the components exactly, so two results that differ only by rounding are unequal.
  constexpr bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing lengths; the other side must be squared too, so a
  // limit of 5 becomes 25.
  float sqrMagnitude() const { return x * x + y * y; }
  // A length of 1e-6 or less gives the zero vector instead of a division by almost nothing; (3, 4)
  // has length 5 and gives (0.6, 0.8).
  Vector2 normalized() const { float m = magnitude(); return m > 1e-6f ? *this / m : Vector2{}; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  // Losing z changes distances: (0, 0, 0) to (3, 4, 12) is 13 by Vector3::Distance but 5 by
  // Vector2::Distance.
  constexpr operator Vector2() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Alpha is blended like the other channels, so halfway from white() to clear() is 0.5 in all
  // four.
  static Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Parses "#rrggbb" or "#rrggbbaa"; returns false (leaving out untouched) on anything else.
  static bool TryParseHex(const std::string& text, Color& out);
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on the shared edge of two touching rectangles is in
  // both.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

namespace math {
// The smallest rectangle holding every point of a range (of anything with x and y).
template <class It>
Rect BoundingRect(It first, It last) {
  // An empty range has no first point to read, so it gives the zero rectangle at the origin.
  if (first == last) return {};
  // Starting from the first point rather than 0 keeps the origin out of the result; (2, 5) and (6,
  // 1) give x 2, y 1, width 4, height 4.
  float x0 = first->x, x1 = first->x, y0 = first->y, y1 = first->y;
  for (It p = first; p != last; ++p) {
    x0 = std::min(x0, p->x);
    x1 = std::max(x1, p->x);
    y0 = std::min(y0, p->y);
    y1 = std::max(y1, p->y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The upper limit is applied last, so hi wins if lo is greater than hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Deg2Rad = 3.14159265358979f / 180.f;
// Rotates v by degrees counter-clockwise.
inline Vector2 Rotate(Vector2 v, float degrees) {
  // Returns v exactly, with no trigonometry; otherwise (1, 0) turned by 90 gives about (0, 1).
  if (degrees == 0) return v;
  float c = std::cos(degrees * Deg2Rad), s = std::sin(degrees * Deg2Rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace math

}  // namespace engine
