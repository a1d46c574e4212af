/*
 * Checks how anchors, pivot, anchored position and size delta place a rect inside its parent.
 * Expected corners are worked out by hand or by formula and compared with the world corners, under
 * scaled parents and under parents with different pivots. The remaining tests cover the setters
 * that work from a size or a parent edge, and what happens when a rect replaces a plain transform.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

class RectTransformTest : public testing_support::EngineTest {
 protected:
  // Leaves the layout values at their defaults; the longer form sets all of them.
  RectTransform* MakeRect(const std::string& name, GameObject* parent = nullptr) {
    return Make(name, parent)->AddComponent<RectTransform>();
  }
  RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                          Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta) {
    RectTransform* rt = MakeRect(name, parent);
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    // Position and size come after the anchors and pivot, which they are measured against.
    rt->SetAnchoredPosition(anchoredPosition);
    rt->SetSizeDelta(sizeDelta);
    return rt;
  }
};

// Corners run from the bottom left clockwise: top left, top right, bottom right. Two points
// describe all four only while the rect is not rotated.
void ExpectCorners(const RectTransform* rt, Vector2 bottomLeft, Vector2 topRight) {
  Vector3 c[4];
  rt->GetWorldCorners(c);
  EXPECT_FLOAT_EQ(c[0].x, bottomLeft.x);
  EXPECT_FLOAT_EQ(c[0].y, bottomLeft.y);
  EXPECT_FLOAT_EQ(c[1].x, bottomLeft.x);
  EXPECT_FLOAT_EQ(c[1].y, topRight.y);
  EXPECT_FLOAT_EQ(c[2].x, topRight.x);
  EXPECT_FLOAT_EQ(c[2].y, topRight.y);
  EXPECT_FLOAT_EQ(c[3].x, topRight.x);
  EXPECT_FLOAT_EQ(c[3].y, bottomLeft.y);
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsResolveInsideParentRect) {
  // Parent: 400 x 200 centred on (500, 300), scaled by 2 -> spans (100,100)-(900,500) on screen.
  RectTransform* parent = MakeRect("Parent");
  parent->SetSizeDelta({400, 200});
  parent->SetLocalPosition({500, 300, 0});
  parent->SetLocalScale({2, 2, 1});

  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Measured from the child's own pivot in unscaled units, while the corners are in world units,
    // twice as large here.
    Rect localRect;
    Vector2 bottomLeft, topRight;
  };
  // For the top-left case the anchor is the parent's corner (100, 500). The offset (10, -10)
  // doubles to (20, -20), giving a top left of (120, 480), and 50 x 30 doubles to 100 x 60, giving
  // a bottom right of (220, 420). In the stretched case the size delta is added to the parent's
  // size: 400 - 20 = 380 and 200 - 40 = 160.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {400, 250}, {600, 350}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}, {120, 140}, {880, 460}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 30}, {0, -30, 50, 30}, {120, 420}, {220, 480}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 20}, {-200, 0, 400, 20}, {100, 110}, {900, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt =
        MakeRect(c.name, parent->gameObject(), c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
    EXPECT_EQ(rt->rect(), c.localRect);
    ExpectCorners(rt, c.bottomLeft, c.topRight);
    // Moving by world position keeps the corners consistent with the anchored offset.
    Vector3 before = rt->position();
    rt->SetPosition(before + Vector3{20, 0, 0});
    // The parent's scale of 2 turns 20 world units into 10 local ones.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, c.anchoredPosition.x + 10);
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheParentRectWhateverTheParentPivot) {
  // Offsets from the anchors are measured from the parent's rect, never from its pivot:
  // left = parent left + width x anchorMin.x + anchoredPosition.x - sizeDelta.x x pivot.x.
  struct Child {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  };
  const Child children[] = {
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {4, -6}, {-8, -8}},
      {"top strip, pivot top-left", {0, 1}, {1, 1}, {0, 1}, {12, -3}, {-24, 40}},
      {"bottom strip, pivot bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-10, 20}},
      {"corner, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {-7, 9}, {30, 20}},
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {3, 2}, {50, 40}},
  };
  RectTransform* parent = MakeRect("Parent");
  parent->SetSizeDelta({400, 200});
  std::vector<RectTransform*> placed;
  // The children are placed once and kept for every pivot below, so a rect remembered from an
  // earlier parent pivot would show up as wrong corners.
  for (const Child& c : children)
    placed.push_back(
        MakeRect(c.name, parent->gameObject(), c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta));
  // The parent's pivot changes after its children were placed (and their corners read).
  const Vector2 parentPivots[] = {{0.5f, 0.5f}, {0, 0}, {0, 1}, {1, 0.5f}, {0.25f, 0.75f}, {0.5f, 0}};
  for (Vector2 parentPivot : parentPivots) {
    parent->SetPivot(parentPivot);
    // Puts the new pivot at (500, 300) again, which the next line relies on. For pivot (0.25,
    // 0.75) the parent's left is 500 - 100 = 400 and its bottom 300 - 150 = 150.
    parent->SetLocalPosition({500, 300, 0});
    const float left = 500 - 400 * parentPivot.x, bottom = 300 - 200 * parentPivot.y;
    for (size_t i = 0; i < placed.size(); ++i) {
      const Child& c = children[i];
      SCOPED_TRACE(std::string(c.name) + " in a parent with pivot (" + std::to_string(parentPivot.x) + ", " +
                   std::to_string(parentPivot.y) + ")");
      // Continuing with that pivot, the child in the bottom-right corner starts at x = 400 + 400 -
      // 7 - 30 = 763 and y = 150 + 9 = 159, and ends at (793, 179).
      Vector2 min{left + 400 * c.anchorMin.x + c.anchoredPosition.x - c.sizeDelta.x * c.pivot.x,
                  bottom + 200 * c.anchorMin.y + c.anchoredPosition.y - c.sizeDelta.y * c.pivot.y};
      Vector2 max{left + 400 * c.anchorMax.x + c.anchoredPosition.x + c.sizeDelta.x * (1 - c.pivot.x),
                  bottom + 200 * c.anchorMax.y + c.anchoredPosition.y + c.sizeDelta.y * (1 - c.pivot.y)};
      ExpectCorners(placed[i], min, max);
    }
  }
}

TEST_F(RectTransformTest, SizeAndEdgeSetters) {
  RectTransform* parent = MakeRect("Parent");
  parent->SetSizeDelta({400, 200});
  parent->SetLocalPosition({200, 100, 0});  // spans (0,0)-(400,200)

  RectTransform* rt = MakeRect("Child", parent->gameObject());
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  // The anchors already span the parent's 400, so a width of 300 needs a size delta of 300 - 400 =
  // -100.
  EXPECT_FLOAT_EQ(rt->sizeDelta().x, -100);
  EXPECT_FLOAT_EQ(rt->rect().width, 300);

  // Each call settles one axis. The top edge lies at 200 - 10 = 190 and the bottom at 140; the
  // right edge at 400 - 20 = 380 and the left at 320.
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 20, 60);
  ExpectCorners(rt, {320, 140}, {380, 190});
}

TEST_F(RectTransformTest, ReplacesPlainTransformAndKeepsPlacement) {
  GameObject* go = Make("Go");
  go->transform()->SetLocalPosition({7, 8, 0});
  auto* rt = go->AddComponent<RectTransform>();
  // The object's transform is now the new component, so a transform pointer fetched earlier must
  // not be used afterwards.
  EXPECT_EQ(go->transform(), rt);
  // With no parent rect to anchor to, the anchored position equals the old local position.
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{7, 8}));
  EXPECT_EQ(go->AddComponent<RectTransform>(), rt);  // a second one is refused
}

}  // namespace
