/*
 * Checks what the render system draws, in which order, and what ends up in textures and
 * screenshots. Each Step produces a frame whose draw list holds the items once and, for each
 * camera, the indices of those it shows. The order tests read that list by object name, while the
 * image tests read pixels from render textures or the headless screen. Captures are tied to the
 * end of a frame, so they need a Step before there is a result to read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Armature.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/routine/RoutineRunner.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// With the default 32 pixels per unit, a 32 x 32 sprite is one world unit square around its
// centre.
std::shared_ptr<Sprite> NewSprite(float w, float h, float ppu = 32, Vector2 pivot = {0.5f, 0.5f}) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::make_shared<Texture>();
  s->rect = {0, 0, w, h};
  s->pixelsPerUnit = ppu;
  s->pivot = pivot;
  return s;
}

class RenderSystemTest : public testing_support::EngineTest {
 protected:
  Camera* MakeCamera(const std::string& name, float depth = 0) {
    auto* cam = Make(name)->AddComponent<Camera>();
    cam->depth = depth;
    return cam;
  }
  SpriteRenderer* MakeSprite(const std::string& name, int order, int layer = 0) {
    GameObject* go = Make(name);
    go->SetLayer(layer);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = NewSprite(32, 32);
    sr->sortingOrder = order;
    return sr;
  }
  // Names what one camera drew, in drawing order. An index with no camera behind it gives an empty
  // list.
  std::vector<std::string> Drawn(size_t cameraIndex) {
    std::vector<std::string> names;
    const FrameDrawList& frame = engine().render().lastFrame();
    if (cameraIndex >= frame.cameras.size()) return names;
    // A camera's items are indices into the frame's shared item list, not items themselves.
    for (uint32_t i : frame.cameras[cameraIndex].items) names.push_back(frame.items[i].source->gameObject()->name());
    return names;
  }
  Color PixelColor(const Texture& t, int x, int yFromTop) {
    // Rows run from the top and a pixel takes four bytes, so (3, 1) in a texture 4 wide starts at
    // byte (1 * 4 + 3) * 4 = 28.
    size_t at = (static_cast<size_t>(yFromTop) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4;
    return {t.pixels[at] / 255.f, t.pixels[at + 1] / 255.f, t.pixels[at + 2] / 255.f, t.pixels[at + 3] / 255.f};
  }
};

TEST_F(RenderSystemTest, SpriteBoundsFollowPixelsPerUnitPivotFlipAndScale) {
  GameObject* go = Make("Hero");
  go->transform()->SetPosition({10, 20, 0});
  go->transform()->SetLocalScale({2, 2, 1});
  auto* sr = go->AddComponent<SpriteRenderer>();
  // Without a sprite the bounds shrink to a point at the object's position.
  EXPECT_EQ(sr->bounds(), (Rect{10, 20, 0, 0}));
  sr->sprite = NewSprite(64, 32, 32, {0.25f, 0});
  // 2 x 1 world units, pivot a quarter in from the left on the bottom edge, doubled.
  EXPECT_EQ(sr->bounds(), (Rect{9, 20, 4, 2}));
  sr->flipX = true;
  // The pivot was 1 unit from the left of a sprite 4 wide. Flipped, it is 3 units from the left,
  // so the left side moves from 10 - 1 = 9 to 10 - 3 = 7.
  EXPECT_EQ(sr->bounds(), (Rect{7, 20, 4, 2}));
  sr->flipY = true;
  // The pivot was on the bottom edge, so flipping turns the sprite downwards and its bottom lands
  // at 20 - 2 = 18. The size stays the same through both flips.
  EXPECT_EQ(sr->bounds(), (Rect{7, 18, 4, 2}));
  EXPECT_EQ(sr->size(), (Vector2{4, 2}));
}

TEST_F(RenderSystemTest, ItemsSortByLayerThenOrderThenNearnessThenCreation) {
  // Layers are listed from back to front.
  engine().render().SetSortingLayers({"Background", "Default", "Front"});
  MakeCamera("Cam");
  // Made first but nearer the camera: a figure standing on the picture of its cell.
  MakeSprite("Near", 0)->transform()->SetPosition({0, 0, -0.1f});
  MakeSprite("A", 0);
  MakeSprite("Back", -5);
  MakeSprite("B", 0);
  // Its order of -100 is the lowest of all, yet it is drawn last, because the layer is compared
  // before the order.
  SpriteRenderer* front = MakeSprite("Front", -100);
  front->sortingLayerName = "Front";
  SpriteRenderer* ground = MakeSprite("Ground", 50);
  ground->sortingLayerName = "Background";
  SpriteRenderer* unknownLayer = MakeSprite("Unknown", 1);
  // A name missing from the layer list sorts as if it were in Default, so this one lands by its
  // order of 1 between Near at 0 and Label at 3.
  unknownLayer->sortingLayerName = "NoSuchLayer";
  auto* text = Make("Label")->AddComponent<WorldText>();
  text->text = "攻击";
  text->sortingOrder = 3;
  // An empty text, a disabled renderer and a renderer without a sprite must all leave no item in
  // the list.
  Make("EmptyText")->AddComponent<WorldText>();
  MakeSprite("Hidden", 0)->SetEnabled(false);
  MakeSprite("NoSprite", 0)->sprite = nullptr;
  Step();
  // A, B and Near share layer and order. Near was made first but is closer to the camera, so it
  // comes after the other two, which keep the order they were made in.
  EXPECT_EQ(Drawn(0), (std::vector<std::string>{"Ground", "Back", "A", "B", "Near", "Unknown", "Label", "Front"}));
  const FrameDrawList& frame = engine().render().lastFrame();
  EXPECT_EQ(frame.items[frame.cameras[0].items[6]].kind, DrawKind::Text);
}

TEST_F(RenderSystemTest, CullingMaskPicksObjectLayersAndCamerasDrawByDepth) {
  Camera* world = MakeCamera("World", 0);
  // Everything but layer 8, while the other camera takes layer 8 alone, so each sprite is drawn by
  // exactly one of them.
  world->cullingMask = ~(1 << 8);
  Camera* mini = MakeCamera("Mini", -1);
  mini->cullingMask = 1 << 8;
  MakeSprite("Tile", 0, 0);
  MakeSprite("Mark", 0, 8);
  // Layer 31 is the top bit of the mask, which makes the mask negative as a signed number, and it
  // must still match.
  MakeSprite("Far", 0, 31);
  Step();
  const auto& cams = engine().render().lastFrame().cameras;
  ASSERT_EQ(cams.size(), 2u);
  // The camera with the lower depth is drawn first, although it was made second.
  EXPECT_EQ(cams[0].camera.Get(), mini);
  EXPECT_EQ(Drawn(0), (std::vector<std::string>{"Mark"}));
  EXPECT_EQ(Drawn(1), (std::vector<std::string>{"Tile", "Far"}));
  world->cullingMask = 0;
  Step();
  EXPECT_TRUE(Drawn(1).empty());
}

TEST_F(RenderSystemTest, ArmatureDrawsItsCurrentFrameMirroredWithItsOffset) {
  MakeCamera("Cam");
  auto data = std::make_shared<ArmatureData>();
  // The first frame starts at 0 with an offset of (1, 0), the second at 0.5 with none. Only the
  // first has a sprite in the data.
  data->animations.push_back({"wait", 1, {}, {{0, "idle_0", {1, 0}}, {0.5f, "idle_1", {}}}});
  data->sprites["idle_0"] = NewSprite(32, 32);
  auto* arm = Make("Knight")->AddComponent<Armature>();
  arm->armatureData = data;
  arm->sortingOrder = -3;
  Step();
  EXPECT_TRUE(Drawn(0).empty());  // nothing shows before the first Play
  arm->Play("wait");
  arm->flipX = true;
  Step(0.1);
  const auto& items = engine().render().lastFrame().items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].spriteName, "idle_0");
  EXPECT_EQ(items[0].sortingOrder, -3);
  // The sprite is one unit square around its centre. Mirroring turns the offset of 1 into -1, so
  // it spans -1.5 to -0.5 in x.
  EXPECT_EQ(SpriteRenderer::BoundsOf(items[0].corners), (Rect{-1.5f, -0.5f, 1, 1}));
  // The total of 0.6 seconds is past the second frame's start at 0.5. Its name is still reported,
  // with a null sprite because the data holds none for it.
  Step(0.5);
  EXPECT_EQ(engine().render().lastFrame().items[0].spriteName, "idle_1");
  EXPECT_EQ(engine().render().lastFrame().items[0].sprite, nullptr);
}

TEST_F(RenderSystemTest, DisabledCameraKeepsItsLastImage) {
  auto texture = std::make_shared<RenderTexture>(4, 2);
  Camera* mini = MakeCamera("MiniMapCamera");
  mini->targetTexture = texture;
  mini->backgroundColor = {1, 0, 0, 1};
  Step();
  ASSERT_EQ(texture->pixels.size(), 4u * 2u * 4u);
  EXPECT_EQ(PixelColor(*texture, 3, 1), (Color{1, 0, 0, 1}));
  // The texture's version must not move while the camera is off, which shows that the image was
  // left alone and not drawn again with the same result.
  uint64_t version = texture->version;

  mini->backgroundColor = {0, 0, 1, 1};
  mini->SetEnabled(false);
  Step(1.0 / 30, 3);
  EXPECT_EQ(texture->version, version);
  EXPECT_EQ(PixelColor(*texture, 0, 0), (Color{1, 0, 0, 1}));

  // The new background colour reaches the texture only now, with the first frame drawn after the
  // camera is back on.
  mini->SetEnabled(true);
  Step();
  EXPECT_EQ(PixelColor(*texture, 0, 0), (Color{0, 0, 1, 1}));
}

// Waits until the frame has been drawn before capturing. The result is written through the
// reference, so the caller's pointer must outlive the routine.
Routine CaptureAtEndOfFrame(std::shared_ptr<CapturedImage>& out) {
  co_await WaitForEndOfFrame{};
  out = ScreenCapture::CaptureScreenshotAsTexture();
}

class Host : public Component {
  ENGINE_COMPONENT(Host)
};

TEST_F(RenderSystemTest, CaptureHasRowZeroAtTheBottom) {
  UseScreen(6, 4);
  Camera* cam = MakeCamera("Main");
  cam->backgroundColor = {0, 1, 0, 1};
  Step();
  // Paint the top-left pixel of the drawn screen, then capture it after the next frame.
  HeadlessRenderer* headless = engine().render().headless();
  ASSERT_NE(headless, nullptr);
  // Without this the next frame would clear the screen to green and wipe out the pixel painted
  // below.
  cam->clearFlags = CameraClearFlags::Nothing;
  std::vector<uint8_t>& px = headless->screen().pixels;
  // The screen buffer starts with the top row, so its first four bytes are the top-left pixel.
  px[0] = 255, px[1] = 0, px[2] = 0, px[3] = 255;

  std::shared_ptr<CapturedImage> shot;
  StartRoutine(Make("Host")->AddComponent<Host>(), CaptureAtEndOfFrame(shot));
  Step();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width, 6);
  EXPECT_EQ(shot->height, 4);
  // The capture counts rows from the bottom, so the top row of an image 4 high is row 3.
  EXPECT_EQ(shot->GetPixel(0, 3), (std::array<uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_EQ(shot->GetPixel(0, 0), (std::array<uint8_t, 4>{0, 255, 0, 255}));

  // Takes rows 2 and 3 of the capture, so the red pixel at (0, 3) becomes (0, 1) in the crop.
  CapturedImage top = shot->Crop(0, 2, 2, 2);
  EXPECT_EQ(top.width, 2);
  EXPECT_EQ(top.GetPixel(0, 1), (std::array<uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_EQ(top.GetPixel(1, 0), (std::array<uint8_t, 4>{0, 255, 0, 255}));
  // Columns 5 and 6 are asked for but the last one is 5. A crop that leaves the image on either
  // side comes back empty and is not trimmed to fit.
  EXPECT_TRUE(shot->Crop(5, 0, 2, 1).empty());
  EXPECT_TRUE(shot->Crop(-1, 0, 1, 1).empty());
}

TEST_F(RenderSystemTest, ScreenshotRequestWritesAJpegAtTheEndOfTheFrame) {
  UseScreen(16, 8);
  MakeCamera("Main");
  auto path = std::filesystem::temp_directory_path() / "quillmere_capture_test.jpg";
  // Removes a file left by an earlier run, which would make the existence checks below
  // meaningless.
  std::filesystem::remove(path);
  ScreenCapture::CaptureScreenshot(path.string());
  // The call only puts in a request. The file is written during the Step that follows.
  EXPECT_FALSE(std::filesystem::exists(path));
  Step();
  ASSERT_TRUE(std::filesystem::exists(path));
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(in.get(), 0xFF);
  EXPECT_EQ(in.get(), 0xD8);
  std::filesystem::remove(path);
}

}  // namespace
