/*
 * Checks line and point queries against one fixed scene that SetUp builds and steps once. The
 * colliders stand around the origin, so a line from there meets a different group in each
 * direction. The tests run tables of queries and compare the name of the collider found, with an
 * empty name meaning a miss. For line hits they also work out the expected distance, fraction and
 * point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;

namespace {

class LinecastTest : public testing_support::PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Box("Far", {6, 0}, {1, 1}, false);
    Box("Near", {3, 0});
    Box("Masked", {0, 3})->gameObject()->SetLayer(8);
    // This box and the next stand between the origin and Top, so a query that failed to skip them
    // would return the wrong name.
    Box("Off", {0, 5})->SetEnabled(false);
    Box("Asleep", {0, 6})->gameObject()->SetActive(false);
    Box("Top", {0, 8}, {1, 1}, false);
    Box("Diamond", {0, -3})->transform()->SetLocalRotation(45);
    Edge("Wall", {{-5, -1}, {-5, 1}});
    Step();
  }
};

constexpr int kAll = ~0;
// Every layer except 8, the one the Masked box is on.
constexpr int kNotMasked = ~(1 << 8);

// A miss has a null collider, which becomes the empty string that the tables use for "no hit".
std::string NameOf(const Collider2D* c) { return c ? c->name() : ""; }

TEST_F(LinecastTest, HitsTheNearestEnabledColliderInTheMask) {
  struct Case {
    const char* name;
    Vector2 from, to;
    int mask;
    std::string hit;
    float distance;
  };
  // The Diamond is a 1 x 1 box centred at y -3 and turned by 45 degrees, so its top corner lies
  // half a diagonal nearer the origin, at a distance of about 2.293.
  const float diamondTop = 3 - 0.70710678f;
  // Boxes are 1 wide, so distances end half a unit before the centre: Near at x 3 is met after
  // 2.5, and Far at x 6 is met after 3.5 when coming from x 10. A line that starts inside a shape
  // or on an edge hits it at distance 0.
  const std::vector<Case> cases = {
      {"nearest of two, trigger included", {0, 0}, {10, 0}, kAll, "Near", 2.5f},
      {"from the other side", {10, 0}, {0, 0}, kAll, "Far", 3.5f},
      {"start inside", {3, 0.2f}, {10, 0}, kAll, "Near", 0},
      {"start inside a solid", {6, 0}, {0, 0}, kAll, "Far", 0},
      {"along a border", {0, 0.5f}, {10, 0.5f}, kAll, "Near", 2.5f},
      {"ends short", {0, 0}, {2, 0}, kAll, "", 0},
      {"mask includes the layer", {0, 0}, {0, 10}, 1 << 8, "Masked", 2.5f},
      {"mask skips the layer, disabled and inactive", {0, 0}, {0, 10}, kNotMasked, "Top", 7.5f},
      {"empty mask", {0, 0}, {10, 0}, 0, "", 0},
      {"turned box", {0, 0}, {0, -10}, kAll, "Diamond", diamondTop},
      {"edge", {0, 0}, {-10, 0}, kAll, "Wall", 5},
      {"start on an edge", {-5, 0}, {-10, 0}, kAll, "Wall", 0},
      {"not a number", {std::nanf(""), 0}, {10, 0}, kAll, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit2D hit = Physics2D::Linecast(c.from, c.to, c.mask);
    EXPECT_EQ(NameOf(hit.collider), c.hit);
    EXPECT_EQ(static_cast<bool>(hit), !c.hit.empty());
    // A miss has no distance or point to compare.
    if (!hit) continue;
    float length = (c.to - c.from).magnitude();
    EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
    EXPECT_NEAR(hit.fraction, c.distance / length, 1e-6f);
    // For a hit after 2.5 on a line from (0, 0) to (10, 0) the fraction is 0.25 and the point is
    // (2.5, 0).
    Vector2 expectedPoint = c.from + (c.to - c.from) * (c.distance / length);
    EXPECT_NEAR(hit.point.x, expectedPoint.x, 1e-5f);
    EXPECT_NEAR(hit.point.y, expectedPoint.y, 1e-5f);
  }
}

TEST_F(LinecastTest, OverlapPointFindsTheShapeHoldingIt) {
  struct Case {
    Vector2 point;
    int mask;
    std::string hit;
  };
  // The point (0.4, -2.5) is within the Diamond's upright bounds, but its distances from the
  // centre add up to 0.9, more than the half diagonal of 0.707, so it is outside. An edge holds
  // only points on its line.
  const std::vector<Case> cases = {
      {{3, 0.2f}, kAll, "Near"},       {{0, -3.6f}, kAll, "Diamond"}, {{0.4f, -2.5f}, kAll, ""},
      {{-5, 0.5f}, kAll, "Wall"},      {{-4.9f, 0}, kAll, ""},       {{0, 5}, kAll, ""},
      {{0, 3}, kNotMasked, ""},        {{0, 3}, kAll, "Masked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint(c.point, c.mask)), c.hit);
  }
}

}  // namespace
