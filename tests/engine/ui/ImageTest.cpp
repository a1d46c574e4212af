/*
 * Checks an image's fill settings, the outline of a partly filled image, and its sizing from a
 * sprite. Fill values are set both through the setters and through reflection, since a value read
 * from a file bypasses the setters and needs its own range check.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// Writes one field into a component the way a prefab reader would.
struct SetFloat : FieldVisitor {
  // Holds only the pointer, so the name must outlive the visitor; the tests pass literals. Fields
  // with another name are left as they were.
  const char* name;
  float value;
  SetFloat(const char* n, float v) : name(n), value(v) {}
  void Field(const char* n, float& v) override {
    if (std::string(n) == name) v = value;
  }
  void Field(const char* n, int& v) override {
    // The cast drops any fraction, so one float value can serve integer fields as well.
    if (std::string(n) == name) v = static_cast<int>(value);
  }
};

class ImageTest : public testing_support::EngineTest {
 protected:
  Image* MakeImage(Vector2 size) {
    GameObject* go = Make("Image");
    go->AddComponent<RectTransform>()->SetSizeDelta(size);
    return go->AddComponent<Image>();
  }
};

TEST_F(ImageTest, FillAmountIsClampedFromCodeAndFiles) {
  Image* image = MakeImage({100, 100});
  const float cases[][2] = {{-0.5f, 0}, {0.3f, 0.3f}, {1.7f, 1}};
  for (auto& c : cases) {
    SCOPED_TRACE(c[0]);
    image->SetFillAmount(c[0]);
    EXPECT_FLOAT_EQ(image->fillAmount(), c[1]);
    SetFloat read("fillAmount", c[0]);
    // The setter has already stored the clamped value, so this writes the raw one over it and the
    // image must clamp again.
    image->Reflect(read);
    EXPECT_FLOAT_EQ(image->fillAmount(), c[1]);
  }
  EXPECT_TRUE(Log::CapturedContains("fillAmount"));

  SetFloat badMethod("fillMethod", 9);
  image->Reflect(badMethod);
  EXPECT_EQ(image->fillMethod(), Image::FillMethod::Radial360);
}

TEST_F(ImageTest, FilledShapes) {
  Image* image = MakeImage({100, 200});  // local rect (-50,-100)-(50,100)
  image->SetType(Image::Type::Filled);
  struct Case {
    Image::FillMethod method;
    float amount;
    std::vector<Vector2> shape;
  };
  // A quarter of the 100 wide rect ends at x = -50 + 25 = -25. A quarter turn from the top passes
  // the corner (50, 100) and stops at (50, 0). A full turn returns the plain rect without the
  // centre point.
  const std::vector<Case> cases = {
      {Image::FillMethod::Horizontal, 0.25f, {{-50, -100}, {-50, 100}, {-25, 100}, {-25, -100}}},
      {Image::FillMethod::Horizontal, 0, {}},
      // Radial: from the top middle, clockwise, fanned around the centre.
      {Image::FillMethod::Radial360, 0.25f, {{0, 0}, {0, 100}, {50, 100}, {50, 0}}},
      {Image::FillMethod::Radial360, 0.5f, {{0, 0}, {0, 100}, {50, 100}, {50, -100}, {0, -100}}},
      {Image::FillMethod::Radial360, 1, {{-50, -100}, {-50, 100}, {50, 100}, {50, -100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " " << c.amount);
    image->SetFillMethod(c.method);
    image->SetFillAmount(c.amount);
    auto shape = image->FilledShape();
    // Stops here on a mismatch, because the loop indexes both lists.
    ASSERT_EQ(shape.size(), c.shape.size());
    for (size_t i = 0; i < shape.size(); ++i) {
      EXPECT_NEAR(shape[i].x, c.shape[i].x, 1e-3f) << i;
      EXPECT_NEAR(shape[i].y, c.shape[i].y, 1e-3f) << i;
    }
  }
}

TEST_F(ImageTest, NativeSizeAndPreservedAspect) {
  Image* image = MakeImage({100, 100});
  image->SetNativeSize();  // no sprite: nothing happens
  EXPECT_EQ(image->rectTransform()->sizeDelta(), (Vector2{100, 100}));

  auto sprite = std::make_shared<Sprite>();
  sprite->rect = {0, 0, 64, 32};
  image->SetSprite(sprite);
  image->SetPreserveAspect(true);
  // The sprite is twice as wide as high, so 100 x 100 leaves room for 100 x 50, centred
  // vertically.
  EXPECT_EQ(image->drawRect(), (Rect{-50, -25, 100, 50}));
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect(), (Rect{-32, -16, 64, 32}));
}

}  // namespace
