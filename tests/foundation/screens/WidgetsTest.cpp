/*
 * Checks the zooming pop-ups, the fill bar, the slider and the toast lines on objects built by
 * hand, with no layout files. Each fixture sets the component references itself; a test then calls
 * the widget, steps the engine and reads the visible state. Several tests set the time scale to 0,
 * which separates what runs on real time from what waits for game time. Durations are often
 * followed by one extra frame of 1/30 s, so that an animation's last update has surely happened.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/SaveDataHintView.h"
#include "foundation/TintHUD.h"
#include "foundation/VyrFillBar.h"
#include "foundation/VyrSlider.h"
#include "foundation/ZoomHUD.h"
#include "tests/foundation/screens/ScreenFixture.h"

using namespace Quillmere;
using testing_support::ScreenTest;

namespace {

// Opens and closes through the base class with nothing added, so the tests see the behaviour of
// ZoomHUD alone.
class TestPopUp : public ZoomHUD {
  ENGINE_COMPONENT(TestPopUp)

 public:
  void Open(CallBack cb) { OpenZoomHUD(std::move(cb)); }
  void Close(CallBack cb) { CloseZoomHUD(std::move(cb)); }
};

class WidgetsTest : public ScreenTest {
 protected:
  // The object starts inactive so that a test can see opening switch it on. The content is a
  // separate child because the zoom scales contentContainer, not the pop-up's own object.
  template <class T>
  T* PopUp() {
    engine::GameObject* go = Make("PopUp");
    T* hud = go->AddComponent<T>();
    hud->contentContainer = Make("Content", go)->transform();
    go->SetActive(false);
    return hud;
  }
  static float Scale(ZoomHUD* hud) { return hud->contentContainer->localScale().x; }
};

TEST_F(WidgetsTest, AZoomReachesFullScaleOnRealTimeWhileGameTimeIsPaused) {
  engine::Time::SetTimeScale(0);
  TestPopUp* hud = PopUp<TestPopUp>();
  int opened = 0;
  hud->Open([&] { ++opened; });
  EXPECT_TRUE(hud->gameObject()->activeSelf());
  // Opening applies the starting scale at once, before the first frame.
  EXPECT_FLOAT_EQ(Scale(hud), 0.2f);
  StepSeconds(0.1);
  // The zoom is linear from 0.2 to 1 over 0.2 s, so halfway it stands at 0.2 + 0.8 * 0.5 = 0.6.
  EXPECT_NEAR(Scale(hud), 0.6f, 1e-4);
  EXPECT_EQ(opened, 0);
  StepSeconds(0.1);
  // The summed frame times can fall a hair short of 0.2 s, so one more frame is allowed.
  if (Scale(hud) < 1) Step();
  EXPECT_EQ(Scale(hud), 1.f);
  EXPECT_EQ(opened, 1);
  // Keeps stepping after the end to show that the callback fires once and not on every later
  // frame.
  StepSeconds(0.5);
  EXPECT_EQ(opened, 1);
}

TEST_F(WidgetsTest, ASecondCloseDuringTheZoomOutIsIgnoredAndAnOpenCutsItShort) {
  TestPopUp* hud = PopUp<TestPopUp>();
  hud->Open(nullptr);
  StepSeconds(0.3);
  int first = 0, second = 0;
  hud->Close([&] { ++first; });
  Step();
  EXPECT_TRUE(hud->inZoomingOut);
  // This call is dropped together with its callback, which is why second stays 0 even after the
  // pop-up has closed.
  hud->Close([&] { ++second; });
  StepSeconds(0.3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(hud->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Scale(hud), 0.2f);

  hud->Open(nullptr);
  StepSeconds(0.3);
  hud->Close([&] { ++first; });
  // Two frames are about 0.07 s, well inside the 0.2 s zoom-out, so the next open interrupts it.
  Step(1.0 / 30, 2);
  hud->Open(nullptr);
  EXPECT_FALSE(hud->inZoomingOut);
  StepSeconds(0.3);
  // Still 1 from the first close: a zoom-out that is cut short must not run its callback.
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(hud->gameObject()->activeSelf());
  EXPECT_EQ(Scale(hud), 1.f);
}

TEST_F(WidgetsTest, TheSavingPopUpSavesStandsHalfASecondAndCloses) {
  engine::Time::SetTimeScale(0);
  SaveDataHintView* hint = PopUp<SaveDataHintView>();
  int saved = 0, closed = 0;
  hint->SetUpSaveDataHintView([&] { ++saved; }, [&] { ++closed; });
  StepSeconds(0.2 + 1.0 / 30);
  EXPECT_EQ(saved, 1);
  // Now about 0.63 s in. The zoom ended at 0.2 s and the pop-up stands until about 0.7 s, so it is
  // still at full scale.
  StepSeconds(0.4);
  EXPECT_EQ(Scale(hint), 1.f);
  EXPECT_EQ(closed, 0);
  // Brings the total to about 0.97 s, past the 0.2 + 0.5 + 0.2 = 0.9 s that the zoom-in, the stand
  // and the zoom-out take.
  StepSeconds(0.1 + 0.2 + 1.0 / 30);
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(hint->gameObject()->activeSelf());
}

TEST_F(WidgetsTest, TheFillBarClampsItsValueAndShowsValueOverMaximum) {
  struct Case {
    const char* what;
    int initMax, initValue;
    int setMax, setValue;  // applied after InitVyrFillBar unless setValue < -100
    int max;
    std::string text;
    float fill;
  };
  const int kNone = -1000;
  // SetValue clamps to 0 and the maximum, but InitVyrFillBar does not: 150 of 100 keeps its text
  // while the fill stops at 1. In the last row a maximum of -5 reads back as 1, while the text and
  // fill still show 5 of 10.
  std::vector<Case> cases = {
      {"value above maximum", 100, 0, 100, 150, 100, "100 / 100", 1},
      {"negative value", 100, 40, 100, -3, 100, "0 / 100", 0},
      {"init with zero maximum", 0, 0, 1, kNone, 1, "0 / 1", 0},
      {"init keeps a value above maximum", 100, 150, 100, kNone, 100, "150 / 100", 1},
      {"negative maximum", 10, 5, -5, kNone, 1, "5 / 10", 0.5f},
  };
  engine::GameObject* go = Make("Bar");
  VyrFillBar* bar = go->AddComponent<VyrFillBar>();
  bar->fillImage = Make("Fill", go)->AddComponent<engine::Image>();
  bar->fillText = Make("Text", go)->AddComponent<engine::Text>();
  // One bar serves all the cases, so each InitVyrFillBar also has to replace whatever the case
  // before left behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bar->InitVyrFillBar(c.initMax, c.initValue);
    bar->SetMaxValue(c.setMax);
    // Only the exact kNone skips the call; -3 is passed on so that the lower clamp is exercised.
    if (c.setValue != kNone) bar->SetValue(c.setValue);
    EXPECT_EQ(bar->maxValue(), c.max);
    EXPECT_EQ(bar->fillText->text(), c.text);
    EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), c.fill);
  }
}

TEST_F(WidgetsTest, AnAnimatedBarFillsOnRealTimeAndInitStopsTheFill) {
  engine::Time::SetTimeScale(0);
  // No fillText is assigned, so the bar also has to work without one.
  VyrFillBar* bar = Make("Bar")->AddComponent<VyrFillBar>();
  bar->fillImage = Make("Fill", bar->gameObject())->AddComponent<engine::Image>();
  bar->updateWithAnim = true;
  bar->InitVyrFillBar(100, 0);
  bar->SetValue(50);
  // With updateWithAnim the new value shows only as frames pass, so the fill has not moved yet.
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0);
  StepSeconds(0.2 + 1.0 / 30);
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0.5f);

  bar->SetValue(100);
  Step();
  // Interrupts the run towards 1 after a single frame. The 0.3 s that follow would be enough to
  // finish it, so a fill of 0.1 proves that it was stopped.
  bar->InitVyrFillBar(100, 10);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0.1f);
}

class SliderTest : public WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    engine::GameObject* go = Make("Slider");
    // Kept inactive until every reference is set, so that whatever the slider does on activation
    // finds them in place.
    go->SetActive(false);
    slider = go->AddComponent<VyrSlider>();
    auto* track = Make("Track", go)->AddComponent<engine::RectTransform>();
    // With the pivot on the left edge, x 100 is the track's start and 100 + 800 = 900 its end. A
    // pointer at x therefore stands for the fraction (x - 100) / 800.
    track->SetPivot({0, 0.5f});
    track->SetSizeDelta({800, 40});
    track->SetPosition({100, 500, 0});
    auto* handle = Make("Handle", track->gameObject())->AddComponent<engine::RectTransform>();
    handle->SetSizeDelta({40, 40});
    VyrFillBar* bar = Make("Bar", go)->AddComponent<VyrFillBar>();
    slider->slider = track;
    slider->handler = handle;
    slider->fillBar = bar;
    slider->maxNum = 100;
    go->SetActive(true);
    // Comes before the callback is registered, so this starting value cannot end up in reports.
    slider->SetValue(0);
    slider->InitVyrSlider([this](float f) { reports.push_back(f); });
  }
  static engine::PointerEventData At(float x) {
    engine::PointerEventData data;
    data.position = {x, 500};
    return data;
  }
  void Press(float x) { auto d = At(x); slider->OnPointerDown(d); }
  void Drag(float x) { auto d = At(x); slider->OnDrag(d); }
  void Release(float x) { auto d = At(x); slider->OnPointerUp(d); }
  float HandleX() const { return slider->handler->localPosition().x; }

  VyrSlider* slider = nullptr;
  std::vector<float> reports;
};

TEST_F(SliderTest, DraggingTheHandleReportsFractionsAndAReleasePastTheEndReportsAboveOne) {
  EXPECT_EQ(slider->fillBar->maxValue(), 100);
  Press(110);
  EXPECT_TRUE(slider->clickInsideHandler);
  // (110 - 100) / 800 * 100 is 1.25, kept as the whole number 1.
  EXPECT_EQ(slider->value(), 1);
  Drag(500);
  EXPECT_EQ(slider->value(), 50);
  EXPECT_FLOAT_EQ(HandleX(), 400);
  Drag(950);  // past the end: ignored
  EXPECT_EQ(slider->value(), 50);
  Release(1000);
  // The press and the ignored drag report nothing. The drag to 500 gives 400 / 800 = 0.5, and the
  // release gives the unclamped (1000 - 100) / 800 = 1.125, although the value stays at 50.
  EXPECT_EQ(reports, (std::vector<float>{0.5f, 1.125f}));
  EXPECT_EQ(slider->fillBar->value(), 50);
}

TEST_F(SliderTest, APressBesideTheHandleMovesItThereAndOnlyTheReleaseReports) {
  Press(300);
  EXPECT_FALSE(slider->clickInsideHandler);
  EXPECT_EQ(slider->value(), 25);
  EXPECT_FLOAT_EQ(HandleX(), 200);
  EXPECT_EQ(slider->fillBar->value(), 25);
  // The press began outside the handle, so this drag changes neither the value nor the reports.
  Drag(400);
  EXPECT_EQ(slider->value(), 25);
  EXPECT_TRUE(reports.empty());
  Release(400);
  // The release reports its own position, (400 - 100) / 800 = 0.375, not the 0.25 where the press
  // put the handle.
  EXPECT_EQ(reports, (std::vector<float>{0.375f}));
}

class TintHUDTest : public WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    engine::GameObject* go = Make("TintHUD");
    tint = go->AddComponent<TintHUD>();
    engine::GameObject* model = Make("TintText", go);
    model->AddComponent<engine::Text>();
    // The model is only copied for new lines and should not show itself.
    model->SetActive(false);
    tint->tintTextModel = model;
    tint->tintTextContainer = Make("Tints", go)->transform();
    tint->tintTextPool = Make("TintPool", go)->AddComponent<InstancePool>();
    tint->goldTintText = Make("Gold", go)->AddComponent<engine::Text>();
    tint->goldIcon = Make("GoldIcon", go)->AddComponent<engine::Image>();
    // A toast stands for 1 s and then rises and fades for 0.5 s, so it lives 1.5 s and climbs
    // about 50 units at speed 100.
    tint->tintHUDStayDuration = 1;
    tint->tintHUDFloatDuration = 0.5f;
    tint->singleTintTextFloatSpeed = 100;
  }
  TintHUD* tint = nullptr;
};

TEST_F(TintHUDTest, AToastStandsRisesFadesAndGoesBackToThePoolWhileGameTimeIsPaused) {
  engine::Time::SetTimeScale(0);
  tint->SetUpSingleTextTintHUD("金币不足");
  // One long frame, which puts the second toast 0.5 s behind the first.
  Step(0.5);
  tint->SetUpSingleTextTintHUD("背包已满");
  ASSERT_EQ(tint->singleTextTints.size(), 2u);
  engine::Handle<engine::Text> first = tint->singleTextTints[0];
  EXPECT_EQ(first->text(), "金币不足");
  EXPECT_EQ(first->color(), engine::Color::white());
  EXPECT_EQ(first->gameObject()->parent(), tint->tintTextContainer->gameObject());
  EXPECT_EQ(tint->singleTextTints[1]->transform()->localPosition(), (engine::Vector3{0, 0, 0}));

  StepSeconds(0.4);
  EXPECT_EQ(first->transform()->localPosition().y, 0);
  // The first toast is now about 1.25 s old, a quarter second into its rise: near 25 units up and
  // half faded. The loose bounds leave room for frame rounding.
  StepSeconds(0.35);
  EXPECT_GT(first->transform()->localPosition().y, 10);
  EXPECT_LT(first->color().a, 1);
  EXPECT_GT(first->color().a, 0);

  StepSeconds(0.35);
  EXPECT_EQ(tint->singleTextTints.size(), 1u);
  // The pool keeps the object instead of destroying it, so the handle taken earlier can still be
  // read here.
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->gameObject()->parent(), tint->tintTextPool->gameObject());
  StepSeconds(0.5);
  EXPECT_TRUE(tint->singleTextTints.empty());
}

TEST_F(TintHUDTest, TheGoldLineWaitsForGameTimeAndQuitBlanksEverything) {
  engine::Time::SetTimeScale(0);
  tint->SetUpGoldTintHUD(30);
  EXPECT_EQ(tint->goldTintText->text(), "+<size=50>30</size>");
  EXPECT_TRUE(tint->goldTintText->enabled());
  EXPECT_TRUE(tint->goldIcon->enabled());
  // Three times the stay of 1 s, yet the gold line remains because its countdown uses game time,
  // which stands still.
  StepSeconds(3);
  EXPECT_TRUE(tint->goldIcon->enabled());
  engine::Time::SetTimeScale(1);
  StepSeconds(1 + 1.0 / 30);
  EXPECT_FALSE(tint->goldIcon->enabled());
  EXPECT_FALSE(tint->goldTintText->enabled());
  EXPECT_EQ(tint->goldTintText->text(), "");

  tint->SetUpSingleTextTintHUD("无网络连接");
  tint->SetUpGoldTintHUD(5);
  tint->QuitTintHUD();
  // Quitting blanks the line but leaves it in the list, so it can still be indexed.
  EXPECT_EQ(tint->singleTextTints[0]->text(), "");
  EXPECT_EQ(tint->goldTintText->text(), "");
  EXPECT_FALSE(tint->goldIcon->enabled());
  StepSeconds(3);
  EXPECT_EQ(tint->singleTextTints[0]->transform()->localPosition().y, 0);  // stopped
}

}  // namespace
