#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

class RectTransformTest : public testing_support::EngineTest {
 protected:
  RectTransform* MakeRect(const std::string& name, GameObject* parent = nullptr) {
    return Make(name, parent)->AddComponent<RectTransform>();
  }
};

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
    Rect localRect;
    Vector2 bottomLeft, topRight;
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {400, 250}, {600, 350}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}, {120, 140}, {880, 460}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 30}, {0, -30, 50, 30}, {120, 420}, {220, 480}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 20}, {-200, 0, 400, 20}, {100, 110}, {900, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = MakeRect(c.name, parent->gameObject());
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.anchoredPosition);
    rt->SetSizeDelta(c.sizeDelta);
    EXPECT_EQ(rt->rect(), c.localRect);
    ExpectCorners(rt, c.bottomLeft, c.topRight);
    // Moving by world position keeps the corners consistent with the anchored offset.
    Vector3 before = rt->position();
    rt->SetPosition(before + Vector3{20, 0, 0});
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, c.anchoredPosition.x + 10);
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
  EXPECT_FLOAT_EQ(rt->sizeDelta().x, -100);
  EXPECT_FLOAT_EQ(rt->rect().width, 300);

  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 20, 60);
  ExpectCorners(rt, {320, 140}, {380, 190});
}

TEST_F(RectTransformTest, ReplacesPlainTransformAndKeepsPlacement) {
  GameObject* go = Make("Go");
  go->transform()->SetLocalPosition({7, 8, 0});
  auto* rt = go->AddComponent<RectTransform>();
  EXPECT_EQ(go->transform(), rt);
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{7, 8}));
  EXPECT_EQ(go->AddComponent<RectTransform>(), rt);  // a second one is refused
}

}  // namespace
