/*
 * Checks how a slider turns numbers and pointer positions into a value, and how that value places
 * its fill and handle. The fixture builds a track 400 wide from x 100, wires both child rects to
 * the slider and collects the reported values. Since the track starts at 100, a normalized value n
 * lies at x = 100 + 400 * n, which the tests use in both directions.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiTestScene.h"
#include "tests/harness/Touch.h"

using namespace engine;

namespace {

class SliderTest : public testing_support::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas* canvas = MakeCanvas("Canvas");
    // Track from x 100 to 500; the fill and handle areas span it.
    GameObject* track = MakeRect("Slider", canvas, {100, 100, 400, 40});
    slider = track->AddComponent<Slider>();
    auto* fillArea = MakeRect("Fill Area", track, {100, 100, 400, 40}, false)->GetComponent<RectTransform>();
    fill = MakeRect("Fill", fillArea, {100, 100, 0, 40}, false)->GetComponent<RectTransform>();
    // With no size or offset of its own, the fill covers exactly the span between its anchors, so
    // its right edge shows the normalized value.
    fill->SetSizeDelta({0, 0});
    fill->SetAnchoredPosition({0, 0});
    auto* handleArea = MakeRect("Handle Area", track, {100, 100, 400, 40}, false)->GetComponent<RectTransform>();
    handle = MakeRect("Handle", handleArea, {100, 100, 20, 40})->GetComponent<RectTransform>();
    handle->SetAnchoredPosition({0, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->onValueChanged.AddListener([this](float v) { reported.push_back(v); });
  }
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> reported;
};

TEST_F(SliderTest, ValueIsClampedAndRoundedAndPlacesFillAndHandle) {
  struct Case {
    float min, max;
    bool whole;
    float set;
    float value;
    float normalized;
  };
  // Whole numbers round ties to even: 2.5 becomes 2 and 3.5 becomes 4. The range -5 to 5 puts 0
  // halfway, at 0.5. When both limits are 3, the value is 3 and the normalized value 0, so an
  // empty range yields a plain number.
  const std::vector<Case> cases = {
      {0, 1, false, 0.25f, 0.25f, 0.25f}, {0, 1, false, 2, 1, 1},      {0, 1, false, -3, 0, 0},
      {0, 10, true, 2.5f, 2, 0.2f},       {0, 10, true, 3.5f, 4, 0.4f}, {0, 10, true, 12, 10, 1},
      {-5, 5, false, 0, 0, 0.5f},         {3, 3, false, 7, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.set);
    slider->SetWholeNumbers(c.whole);
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    // Set last, because clamping uses the limits in force: under the 0 to 1 range of the earlier
    // cases, 2.5 would end as 1.
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.value);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, c.normalized);
    EXPECT_FLOAT_EQ(fill->worldRect().xMax(), 100 + 400 * c.normalized);
    EXPECT_FLOAT_EQ(handle->worldRect().center().x, 100 + 400 * c.normalized);
  }
}

TEST_F(SliderTest, ListenersHearOnlyChanges) {
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  slider->SetValue(5);
  slider->SetMaxValue(0.8f);  // re-clamps the value
  // The repeated 0.5 is silent, 5 is reported as the clamped 1, and lowering the maximum reports
  // 0.8 without a SetValue call.
  EXPECT_EQ(reported, (std::vector<float>{0.5f, 1, 0.8f}));
}

TEST_F(SliderTest, PressAndDragSetValueFromPointer) {
  slider->SetMaxValue(100);
  slider->SetWholeNumbers(true);
  testing_support::Press({200, 120});
  // (200 - 100) / 400 = 0.25 of the range 0 to 100.
  EXPECT_FLOAT_EQ(slider->value(), 25);
  testing_support::MoveTo({390, 120});
  EXPECT_FLOAT_EQ(slider->value(), 72);  // 72.5 rounds to even
  testing_support::MoveTo({700, 120});   // past the end
  EXPECT_FLOAT_EQ(slider->value(), 100);
  testing_support::Release();

  slider->SetInteractable(false);
  // The tap is at the left end, so a slider that still responded would drop to 0.
  testing_support::Tap({100, 120});
  EXPECT_FLOAT_EQ(slider->value(), 100);
}

TEST_F(SliderTest, CopyPointsAtItsOwnFillAndHandle) {
  slider->SetValue(0.5f);
  auto* copy = Instantiate(slider->gameObject(), slider->gameObject()->parent())->GetComponent<Slider>();
  ASSERT_NE(copy, nullptr);
  // The copy's references must lead to its own children; otherwise moving the copy would move the
  // original's fill and handle.
  EXPECT_EQ(copy->fillRect(), copy->gameObject()->FindChild("Fill Area/Fill")->GetComponent<RectTransform>());
  EXPECT_EQ(copy->handleRect(), copy->gameObject()->FindChild("Handle Area/Handle")->GetComponent<RectTransform>());
  EXPECT_FLOAT_EQ(copy->value(), 0.5f);
}

}  // namespace
