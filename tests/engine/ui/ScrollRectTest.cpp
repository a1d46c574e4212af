/*
 * Drives a vertical scroll rect and checks where its content ends up. The fixture builds the view
 * and content and records the reported positions. The tests move the content by simulated touches,
 * by a normalized position or by calling the drag handlers directly, then step time so inertia and
 * spring-back can play out. The last test checks that a copied scroll rect refers to its own
 * content.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiTestScene.h"
#include "tests/harness/Touch.h"

using namespace engine;

namespace {

// A 400 x 400 view at (100, 100) over a 400 x 1000 content hung from the view's top:
// content y 0 shows its top, y 600 its bottom.
class ScrollRectTest : public testing_support::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeRect("View", canvas, {100, 100, 400, 400});
    scroll = view->AddComponent<ScrollRect>();
    // Made without a graphic, so a press lands on the view. Anchors and pivot then go to the top
    // centre, and the anchored position is zeroed after them, which puts the content's top edge on
    // the view's top at y 500.
    content = MakeRect("Content", view, {100, -500, 400, 1000}, false)->GetComponent<RectTransform>();
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p); });
  }
  float y() const { return content->anchoredPosition().y; }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<Vector2> positions;
};

TEST_F(ScrollRectTest, ClampedAndElasticEndPositions) {
  using M = ScrollRect::MovementType;
  struct Case {
    const char* name;
    M movement;
    bool inertia;
    float dragBy;  // pointer movement in y over 3 frames, once dragging
    float duringDrag;
    float afterSettling;
  };
  // Equals 400 * (1 - 1 / (200 * 0.55 / 400 + 1)), so the content trails the pointer's 200 px.
  const float pulled = -86.2745f;  // 200 px past the top, rubber-banded in a 400 px view
  const std::vector<Case> cases = {
      {"clamped pulled past the top", M::Clamped, true, -200, 0, 0},
      {"elastic pulled past the top", M::Elastic, true, -200, pulled, 0},
      {"clamped fling past the bottom", M::Clamped, true, 300, 300, 600},
      {"elastic fling past the bottom", M::Elastic, true, 300, 300, 600},
      {"no inertia stops at release", M::Elastic, false, 300, 300, 300},
      {"unrestricted pulled past the top", M::Unrestricted, false, -200, -200, -200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one scroll rect, so position and leftover velocity from the previous case
    // are cleared first.
    content->SetAnchoredPosition({0, 0});
    scroll->StopMovement();
    scroll->SetMovementType(c.movement);
    scroll->SetInertia(c.inertia);
    // The drag begins once past the 10 px threshold; the content follows from there.
    const float start = 300 + (c.dragBy < 0 ? -10.f : 10.f);
    testing_support::Press({300, 300});
    testing_support::MoveTo({300, start});
    // Measured from the threshold point, so the content moves by the full dragBy: for -200 the
    // pointer goes from 290 to 90 in three steps.
    for (int i = 1; i <= 3; ++i) testing_support::MoveTo({300, start + c.dragBy * i / 3});
    EXPECT_NEAR(y(), c.duringDrag, 0.01f);
    testing_support::Release();
    StepSeconds(3);
    // The clamped and unrestricted cases must match exactly; the elastic ones may rest up to 0.5
    // px off. The bottom is 600 because 1000 of content in a 400 view leaves that much to scroll.
    EXPECT_NEAR(y(), c.afterSettling, c.movement == M::Elastic ? 0.5f : 0.f);
    EXPECT_EQ(scroll->velocity(), Vector2{});
  }
}

TEST_F(ScrollRectTest, NormalizedPositionAndValueChanged) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // 1 is the top and 0 the bottom, so 0.25 gives y = (1 - 0.25) * 600 = 450.
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(y(), 450);
  Step();
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_FLOAT_EQ(positions[0].y, 0.25f);
  Step();
  EXPECT_EQ(positions.size(), 1u);  // nothing moved
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(y(), 600);
}

TEST_F(ScrollRectTest, DragsForwardedByCodeAndStopMovement) {
  PointerEventData data;
  data.position = {300, 300};
  scroll->OnBeginDrag(data);
  // Called directly, the handlers have no 10 px threshold: 300 to 400 moves the content by the
  // whole 100.
  data.position = {300, 400};
  scroll->OnDrag(data);
  EXPECT_FLOAT_EQ(y(), 100);
  Step();
  data.position = {300, 500};
  scroll->OnDrag(data);
  Step();
  scroll->OnEndDrag(data);
  Step();
  EXPECT_GT(scroll->velocity().y, 0);
  // The two drags account for 200, so anything beyond it is inertia after the release.
  EXPECT_GT(y(), 200);
  scroll->StopMovement();
  float stopped = y();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(y(), stopped);

  // Drags on a disabled scroll rect move nothing.
  scroll->SetEnabled(false);
  // The data still holds y 500, so an enabled scroll rect would have been dragged by 400 here.
  scroll->OnBeginDrag(data);
  data.position = {300, 100};
  scroll->OnDrag(data);
  EXPECT_FLOAT_EQ(y(), stopped);
}

TEST_F(ScrollRectTest, CopyScrollsItsOwnContent) {
  auto* copy = Instantiate(scroll->gameObject(), scroll->gameObject()->parent())->GetComponent<ScrollRect>();
  ASSERT_NE(copy, nullptr);
  // A copy still holding the source's content would scroll the original instead of itself.
  EXPECT_EQ(copy->content(), copy->gameObject()->FindChild("Content")->GetComponent<RectTransform>());
  EXPECT_FALSE(copy->horizontal());
}

}  // namespace
