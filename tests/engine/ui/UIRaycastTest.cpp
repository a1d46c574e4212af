#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// A 1080 x 1920 canvas holding a 400 x 400 panel centred on (540, 960), and inside it an
// image 300 units wide pushed 200 units to the right, so half of it hangs out of the panel.
class UIRaycastTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = Make("Canvas")->AddComponent<Canvas>();
    panel = MakeImage("Panel", canvas->gameObject(), {0, 0}, {400, 400});
    image = MakeImage("Image", panel->gameObject(), {200, 0}, {300, 100});
  }
  Image* MakeImage(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* go = Make(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return go->AddComponent<Image>();
  }

  Canvas* canvas = nullptr;
  Image* panel = nullptr;
  Image* image = nullptr;
  const Vector2 inside{700, 960};   // on the image, inside the panel
  const Vector2 outside{850, 960};  // on the image, right of the panel
};

TEST_F(UIRaycastTest, MaskClipsRaycastsAndDrawing) {
  EXPECT_TRUE(image->Raycast(outside));
  Rect clip;
  EXPECT_FALSE(image->GetClipRect(clip));

  panel->gameObject()->AddComponent<Mask>();
  EXPECT_TRUE(image->Raycast(inside));
  EXPECT_FALSE(image->Raycast(outside));
  ASSERT_TRUE(image->GetClipRect(clip));
  EXPECT_EQ(clip, (Rect{340, 760, 400, 400}));

  // Nested masks intersect: an inner mask off the panel clips everything below it.
  auto* inner = Make("Inner", image->gameObject())->AddComponent<RectTransform>();
  inner->SetAnchoredPosition({1000, 0});
  Image* deep = inner->gameObject()->AddComponent<Image>();
  inner->gameObject()->AddComponent<Mask>();
  EXPECT_FALSE(deep->Raycast({1740, 960}));
  ASSERT_TRUE(deep->GetClipRect(clip));
  EXPECT_EQ(clip.width, 0);

  panel->GetComponent<Mask>()->SetEnabled(false);
  EXPECT_TRUE(image->Raycast(outside));
  EXPECT_TRUE(deep->Raycast({1740, 960}));
}

TEST_F(UIRaycastTest, CanvasGroupsAndCanvasStopRaycasts) {
  CanvasGroup* outer = panel->gameObject()->AddComponent<CanvasGroup>();
  outer->SetBlocksRaycasts(false);
  EXPECT_FALSE(image->Raycast(inside));
  EXPECT_FALSE(panel->Raycast(inside));

  CanvasGroup* own = image->gameObject()->AddComponent<CanvasGroup>();
  EXPECT_FALSE(image->Raycast(inside));  // a parent group still lets the ray through
  own->SetIgnoreParentGroups(true);
  EXPECT_TRUE(image->Raycast(inside));

  outer->SetEnabled(false);
  EXPECT_TRUE(panel->Raycast(inside));
  canvas->SetEnabled(false);
  EXPECT_FALSE(panel->Raycast(inside));
  canvas->SetEnabled(true);
  image->SetEnabled(false);
  EXPECT_FALSE(image->Raycast(inside));
}

TEST_F(UIRaycastTest, GroupAlphasMultiply) {
  image->SetColor({1, 1, 1, 0.8f});
  panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(image->effectiveAlpha(), 0.4f);
  CanvasGroup* own = image->gameObject()->AddComponent<CanvasGroup>();
  own->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(image->effectiveAlpha(), 0.2f);
  own->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(image->effectiveAlpha(), 0.4f);
  EXPECT_FLOAT_EQ(panel->effectiveAlpha(), 0.5f);

  own->SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::GroupsAllowInteraction(image->gameObject()));
  EXPECT_TRUE(CanvasGroup::GroupsAllowInteraction(panel->gameObject()));
}

}  // namespace
