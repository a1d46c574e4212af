/*
 * Checks how a canvas turns reference units into screen pixels and in which order canvases and
 * their graphics are drawn. The scaling tests go from the bare factor, to a child's corners on
 * screen, to a root canvas whose parent is itself moved and scaled. The drawing test builds one
 * hierarchy holding visible, hidden, disabled and nested parts and compares the resulting lists.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

class CanvasTest : public testing_support::EngineTest {
 protected:
  RectTransform* MakeRect(const std::string& name, GameObject* parent) {
    return Make(name, parent)->AddComponent<RectTransform>();
  }
  // Without a parent the canvas is a root; given one that lies inside another canvas, it is
  // nested.
  Canvas* MakeCanvas(const std::string& name, float match, GameObject* parent = nullptr) {
    GameObject* go = Make(name, parent);
    Canvas* canvas = go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(match);
    return canvas;
  }
};

TEST_F(CanvasTest, ScaleFactorBlendsWidthAndHeightInLogSpace) {
  struct Case {
    Vector2 screen;
    float match, factor;
  };
  // With match m the factor is (width / 1080)^(1 - m) times (height / 1920)^m. For 1125 x 2436 at
  // 0.5 that is sqrt(1.04167 * 1.26875) = 1.14961, where a plain average would give 1.15521.
  const Case cases[] = {
      {{1080, 1920}, 0, 1},           {{720, 1280}, 0, 2.f / 3},        {{720, 1280}, 1, 2.f / 3},
      {{1125, 2436}, 0, 1125.f / 1080}, {{1125, 2436}, 1, 2436.f / 1920}, {{1125, 2436}, 0.5f, 1.1496149f},
      {{1125, 2436}, 7, 2436.f / 1920},  // match is clamped to 0..1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.screen, {1080, 1920}, c.match), c.factor, 1e-5f);
  }
}

TEST_F(CanvasTest, ChildInReferenceUnitsLandsInScreenPixels) {
  // A 120-unit square 48 units in from the top-left corner of the reference canvas.
  struct Case {
    int w, h;
    Vector2 topLeft, bottomRight;
  };
  // Match 0 scales by width alone. At 720 wide the factor is 2/3, so 48 units become 32 pixels and
  // 120 become 80: left 32, right 112, top 1280 - 32 = 1248, bottom 1168. At 1125 wide, 48 becomes
  // 50 and 120 becomes 125.
  const Case cases[] = {{720, 1280, {32, 1248}, {112, 1168}}, {1125, 2436, {50, 2386}, {175, 2261}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    UseScreen(c.w, c.h);
    Canvas* canvas = MakeCanvas("Canvas", 0);
    auto* canvasRect = dynamic_cast<RectTransform*>(canvas->transform());
    ASSERT_NE(canvasRect, nullptr);
    EXPECT_EQ(canvasRect->worldRect(), (Rect{0, 0, float(c.w), float(c.h)}));

    RectTransform* child = MakeRect("Button", canvas->gameObject());
    child->SetAnchorMin({0, 1});
    child->SetAnchorMax({0, 1});
    child->SetPivot({0, 1});
    child->SetAnchoredPosition({48, -48});
    child->SetSizeDelta({120, 120});
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    // Corner 1 is the top left and corner 3 the bottom right, with y growing upwards.
    EXPECT_NEAR(corners[1].x, c.topLeft.x, 1e-3f);
    EXPECT_NEAR(corners[1].y, c.topLeft.y, 1e-3f);
    EXPECT_NEAR(corners[3].x, c.bottomRight.x, 1e-3f);
    EXPECT_NEAR(corners[3].y, c.bottomRight.y, 1e-3f);
  }
}

TEST_F(CanvasTest, RootCanvasCoversScreenEvenUnderAnOffsetParent) {
  GameObject* container = Make("CanvasContainer");
  container->transform()->SetLocalPosition({300, -40, 0});
  container->transform()->SetLocalScale({2, 2, 1});
  Canvas* canvas = MakeCanvas("Canvas", 1, container);
  Step();
  auto* rt = dynamic_cast<RectTransform*>(canvas->transform());
  Rect r = rt->worldRect();
  // The container's offset and its doubling must both cancel out, leaving the canvas exactly on
  // the screen.
  EXPECT_NEAR(r.x, 0, 1e-3f);
  EXPECT_NEAR(r.y, 0, 1e-3f);
  EXPECT_NEAR(r.width, 1080, 1e-3f);
  EXPECT_NEAR(r.height, 1920, 1e-3f);
}

TEST_F(CanvasTest, DrawOrderOfCanvasesAndGraphics) {
  Canvas* top = MakeCanvas("Top", 0);
  top->SetSortingOrder(5);
  Canvas* first = MakeCanvas("First", 0);
  Canvas* second = MakeCanvas("Second", 0);  // same order as First: hierarchy decides
  Canvas* hidden = MakeCanvas("Hidden", 0);
  hidden->SetEnabled(false);
  Canvas* nested = MakeCanvas("Nested", 0, second->gameObject());
  nested->SetSortingOrder(-1);

  GameObject* root = first->gameObject();
  auto* back = MakeRect("Back", root)->gameObject()->AddComponent<Image>();
  GameObject* list = MakeRect("List", root)->gameObject();
  list->AddComponent<Mask>()->SetShowMaskGraphic(false);
  list->AddComponent<Image>();  // the mask's own graphic: hidden
  auto* label = MakeRect("Label", list)->gameObject()->AddComponent<Text>();
  MakeRect("Off", list)->gameObject()->SetActive(false);
  // The image is itself active and enabled; only its inactive parent keeps it out of the list.
  MakeRect("OffImage", list->FindChild("Off"))->gameObject()->AddComponent<Image>();
  auto* disabled = MakeRect("Disabled", list)->gameObject()->AddComponent<Image>();
  disabled->SetEnabled(false);
  auto* icon = MakeRect("Icon", list)->gameObject()->AddComponent<Image>();
  auto* front = MakeRect("Front", root)->gameObject()->AddComponent<Image>();
  MakeRect("InNested", nested->gameObject())->gameObject()->AddComponent<Image>();

  // Sorting order comes first, so the nested canvas at -1 is drawn before its own parent at 0.
  EXPECT_EQ(Canvas::CanvasesInDrawOrder(), (std::vector<Canvas*>{nested, first, second, top}));
  // Graphics go depth first, each parent before its children and siblings in hierarchy order,
  // which is why the list's contents come before the front image.
  EXPECT_EQ(first->GraphicsInDrawOrder(), (std::vector<Graphic*>{back, label, icon, front}));
  EXPECT_TRUE(second->GraphicsInDrawOrder().empty());  // the nested canvas draws its own

  second->SetEnabled(false);  // hides the canvas nested in it too
  EXPECT_EQ(Canvas::CanvasesInDrawOrder(), (std::vector<Canvas*>{first, top}));
}

}  // namespace
