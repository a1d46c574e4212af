// The desktop backend end to end: a real window under a virtual display, drawn by the SDL
// renderer with the software driver, read back and clicked through SDL's event queue.
// Most scenes are built in code; one is read from a prefab file as the game's screens are.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/PrefabReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/backends/sdl/DesktopApp.h"
#include "engine/platform/backends/sdl/SdlRenderer.h"
#include "engine/platform/backends/sdl/TtfFontMetrics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/desktop/SdlClick.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

constexpr int kWidth = 360, kHeight = 640;
constexpr Color kBackground{20 / 255.f, 26 / 255.f, 51 / 255.f, 1};

Color Hex(const char* hex) {
  Color c;
  EXPECT_TRUE(Color::TryParseHex(hex, c)) << hex;
  return c;
}

// A texture of w x h pixels, each painted by paint(x, y) (row 0 at the top).
template <class Paint>
std::shared_ptr<Texture> MakeTexture(int w, int h, Paint paint) {
  auto t = std::make_shared<Texture>();
  t->width = w;
  t->height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c = paint(x, y);
      for (float channel : {c.r, c.g, c.b, c.a}) t->pixels.push_back(static_cast<uint8_t>(channel * 255 + 0.5f));
    }
  return t;
}

std::shared_ptr<Sprite> MakeSprite(std::shared_ptr<Texture> texture) {
  auto s = std::make_shared<Sprite>();
  s->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  s->texture = std::move(texture);
  return s;
}

bool Near(std::array<uint8_t, 4> pixel, Color c, int tolerance = 3) {
  const float want[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i)
    if (std::abs(static_cast<int>(pixel[i]) - static_cast<int>(want[i] * 255 + 0.5f)) > tolerance) return false;
  return true;
}

std::string Describe(std::array<uint8_t, 4> p) {
  return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
}

class DesktopSmokeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    config_.screenWidth = kWidth;
    config_.screenHeight = kHeight;
    EngineTest::SetUp();
    app_ = std::make_unique<DesktopApp>();
    ASSERT_TRUE(app_->Open(engine(), 540, 960));
    ASSERT_NE(app_->font(), nullptr) << "the CJK font is missing";

    GameObject* cam = Make("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    camera_ = cam->AddComponent<Camera>();
    camera_->orthographicSize = 10;  // 32 screen pixels per world unit
    camera_->backgroundColor = kBackground;
    camera_->cullingMask = ~(1 << 8);

    GameObject* canvasObject = Make("Canvas");
    canvas_ = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();  // 1080 x 1920 reference: a third of a unit per pixel
  }
  void TearDown() override {
    app_.reset();
    EngineTest::TearDown();
  }

  // A UI object covering the screen rect (pixels, origin bottom-left).
  RectTransform* Place(const std::string& name, Rect r) {
    auto* rt = Make(name, canvas_->gameObject())->AddComponent<RectTransform>();
    float units = 1 / canvas_->scaleFactor();
    rt->SetSizeDelta({r.width * units, r.height * units});
    rt->SetPosition({r.x + r.width / 2, r.y + r.height / 2, 0});
    return rt;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) app_->RunFrame(1.0 / 30);
  }
  // Presses and releases the left button at window pixel (x, y), a frame each.
  void Click(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      ASSERT_TRUE(testing_support::PushLeftButton(app_->window(), type, x, y));
      Frames(1);
    }
  }
  std::shared_ptr<CapturedImage> Capture() {
    auto shot = engine().render().ReadScreen();
    EXPECT_TRUE(shot && shot->width == kWidth && shot->height == kHeight);
    return shot;
  }

  std::unique_ptr<DesktopApp> app_;
  Camera* camera_ = nullptr;
  Canvas* canvas_ = nullptr;
};

TEST_F(DesktopSmokeTest, CanvasDrawsImagesFillsAndRichText) {
  Color red = Hex("#e53935"), blue = Hex("#2979ff");
  Place("Solid", {20, 540, 80, 80})->gameObject()->AddComponent<Image>()->SetColor(red);
  auto* fill = Place("Fill", {140, 540, 200, 80})->gameObject()->AddComponent<Image>();
  fill->SetSprite(MakeSprite(MakeTexture(2, 2, [&](int, int) { return blue; })));
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Horizontal);
  fill->SetFillAmount(0.5f);
  RectTransform* textRect = Place("Label", {20, 380, 320, 60});
  auto* text = textRect->gameObject()->AddComponent<Text>();
  text->SetText("<color=red>你好</color> world");
  text->SetFontSize(96);
  text->SetAlignment(TextAnchor::MiddleCenter);
  Frames(3);
  auto shot = Capture();
  ASSERT_TRUE(shot);

  EXPECT_TRUE(Near(shot->GetPixel(60, 580), red)) << Describe(shot->GetPixel(60, 580));
  EXPECT_TRUE(Near(shot->GetPixel(15, 580), kBackground)) << "the image bleeds out of its rect";

  // Along the middle row, the left half of the filled image is coloured and the right half not.
  int coloured = 0;
  for (int x = 140; x < 340; ++x) coloured += Near(shot->GetPixel(x, 580), blue) ? 1 : 0;
  EXPECT_NEAR(coloured, 100, 1);
  EXPECT_TRUE(Near(shot->GetPixel(141, 580), blue));
  EXPECT_TRUE(Near(shot->GetPixel(338, 580), kBackground));

  // Glyphs inside the text's rect: red Chinese on the left, white English on the right,
  // nothing drawn around the rect.
  Color named;
  ASSERT_TRUE(RichText::TryNamedColor("red", named));
  int inked = 0, redCount = 0, whiteCount = 0;
  double redX = 0, whiteX = 0;
  for (int y = 370; y < 450; ++y)
    for (int x = 10; x < 350; ++x) {
      auto p = shot->GetPixel(x, y);
      bool inside = textRect->worldRect().Contains({x + 0.5f, y + 0.5f});
      if (Near(p, kBackground, 6)) continue;
      EXPECT_TRUE(inside) << "ink outside the text rect at " << x << "," << y;
      if (!inside) return;
      ++inked;
      if (Near(p, named, 10)) ++redCount, redX += x;
      if (p[0] > 235 && p[1] > 235 && p[2] > 235) ++whiteCount, whiteX += x;
    }
  EXPECT_GT(inked, 400);
  ASSERT_GT(redCount, 30);
  ASSERT_GT(whiteCount, 30);
  EXPECT_LT(redX / redCount, whiteX / whiteCount);
}

TEST_F(DesktopSmokeTest, ClickThroughTheLetterboxReachesTheButton) {
  RectTransform* rect = Place("Button", {20, 40, 120, 120});
  rect->gameObject()->AddComponent<Image>();
  int clicks = 0;
  rect->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Frames(2);

  struct Case {
    int windowWidth, windowHeight;
  };
  // No bars, bars at the sides, bars above and below.
  const Case cases[] = {{540, 960}, {720, 960}, {540, 1200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight);
    SDL_SetWindowSize(app_->window(), c.windowWidth, c.windowHeight);
    int w = 0, h = 0;
    for (int i = 0; i < 300 && (w != c.windowWidth || h != c.windowHeight); ++i) {
      Frames(1);
      SDL_GetRendererOutputSize(app_->renderer(), &w, &h);
    }
    ASSERT_EQ(w, c.windowWidth);
    ASSERT_EQ(h, c.windowHeight);
    // The button's centre in window pixels: scaled into the letterbox, y down.
    float scale = std::min(c.windowWidth / float(kWidth), c.windowHeight / float(kHeight));
    float left = (c.windowWidth - kWidth * scale) / 2, top = (c.windowHeight - kHeight * scale) / 2;
    Vector2 centre = rect->worldRect().center();
    int x = static_cast<int>(left + centre.x * scale), y = static_cast<int>(top + (kHeight - centre.y) * scale);
    int before = clicks;
    Click(x, y);
    EXPECT_EQ(clicks, before + 1);
    // Screen and capture sizes stay those of the logical screen.
    Capture();
  }
}

TEST_F(DesktopSmokeTest, APrefabScreenDrawsAndTakesClicks) {
  // Bottom-left anchored children, placed in reference units (three per screen pixel).
  const char* prefab = R"({"name": "Screen", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "children": [
      {"name": "Solid", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
        "anchoredPosition": [60, 1620], "sizeDelta": [240, 240]},
       "components": [{"type": "Image", "color": "#e53935"}]},
      {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
        "anchoredPosition": [420, 1620], "sizeDelta": [600, 240]},
       "components": [{"type": "Image", "color": "#2979ff", "imageType": 2, "fillMethod": 0, "fillAmount": 0.5}]},
      {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
        "anchoredPosition": [60, 1140], "sizeDelta": [960, 180]},
       "components": [{"type": "Text", "text": "<color=red>你好</color> world", "fontSize": 96, "alignment": 4}]},
      {"name": "Button", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
        "anchoredPosition": [60, 120], "sizeDelta": [360, 360]},
       "components": [{"type": "Image"}, {"type": "Button"}]}]})";
  PrefabReadResult read = PrefabReader(engine().resources().components()).Parse(prefab, "smoke/Screen.json");
  ASSERT_NE(read.root, nullptr) << (read.errors.empty() ? "" : read.errors.front());
  GameObject* screen = Instantiate(read.root.get(), canvas_->gameObject());
  int clicks = 0;
  screen->FindChild("Button")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Frames(3);

  auto shot = Capture();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Near(shot->GetPixel(60, 580), Hex("#e53935"))) << Describe(shot->GetPixel(60, 580));
  int coloured = 0;
  for (int x = 140; x < 340; ++x) coloured += Near(shot->GetPixel(x, 580), Hex("#2979ff")) ? 1 : 0;
  EXPECT_NEAR(coloured, 100, 1);
  int inked = 0;
  for (int y = 380; y < 440; ++y)
    for (int x = 20; x < 340; ++x) inked += Near(shot->GetPixel(x, y), kBackground, 6) ? 0 : 1;
  EXPECT_GT(inked, 400);

  // The window is 540 x 960 for a 360 x 640 screen: one and a half window pixels per screen pixel.
  Click(static_cast<int>(80 * 1.5f), static_cast<int>((kHeight - 100) * 1.5f));
  EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopSmokeTest, CamerasDrawSpritesAndARenderTextureShownOnTheCanvas) {
  Color red = Hex("#e53935"), green = Hex("#4caf50"), cyan = Hex("#4fc3f7"), magenta = Hex("#ff00ff");
  // A world sprite, left half red and right half green, mirrored.
  GameObject* hero = Make("Hero");
  hero->transform()->SetPosition({0, 5, 0});
  auto* heroSprite = hero->AddComponent<SpriteRenderer>();
  heroSprite->sprite = MakeSprite(MakeTexture(32, 32, [&](int x, int) { return x < 16 ? red : green; }));
  heroSprite->flipX = true;

  // A second camera far away sees only layer 8 and draws into a texture.
  auto target = std::make_shared<RenderTexture>(64, 64);
  GameObject* miniCam = Make("Minimap Camera");
  miniCam->transform()->SetPosition({100, 0, -10});
  auto* mini = miniCam->AddComponent<Camera>();
  mini->orthographicSize = 1;
  mini->depth = -1;
  mini->cullingMask = 1 << 8;
  mini->backgroundColor = magenta;
  mini->targetTexture = target;
  GameObject* marker = Make("Marker");
  marker->SetLayer(8);
  marker->transform()->SetPosition({100, 0, 0});
  auto* markerSprite = marker->AddComponent<SpriteRenderer>();
  markerSprite->sprite = MakeSprite(MakeTexture(32, 32, [&](int, int) { return Color::white(); }));
  markerSprite->color = cyan;

  auto* raw = Place("Minimap", {200, 40, 128, 128})->gameObject()->AddComponent<RawImage>();
  raw->SetTexture(target);
  Frames(2);
  auto shot = Capture();
  ASSERT_TRUE(shot);

  Vector3 at = camera_->WorldToScreenPoint({0, 5, 0});
  ASSERT_EQ(at.x, 180);
  ASSERT_EQ(at.y, 480);
  EXPECT_TRUE(Near(shot->GetPixel(170, 480), green)) << Describe(shot->GetPixel(170, 480));
  EXPECT_TRUE(Near(shot->GetPixel(190, 480), red)) << Describe(shot->GetPixel(190, 480));
  EXPECT_TRUE(Near(shot->GetPixel(180, 500), kBackground)) << "the sprite is taller than 32 pixels";

  EXPECT_TRUE(Near(shot->GetPixel(264, 104), cyan)) << Describe(shot->GetPixel(264, 104));
  EXPECT_TRUE(Near(shot->GetPixel(205, 45), magenta)) << Describe(shot->GetPixel(205, 45));
  // The main camera does not see layer 8 and the texture's pixels hold the camera's image.
  ASSERT_EQ(target->pixels.size(), 64u * 64u * 4u);
  EXPECT_EQ(target->pixels[(32 * 64 + 32) * 4 + 2], 247);

  // A switched-off camera leaves its last image.
  mini->SetEnabled(false);
  markerSprite->color = red;
  Frames(2);
  shot = Capture();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Near(shot->GetPixel(264, 104), cyan)) << Describe(shot->GetPixel(264, 104));
}

TEST_F(DesktopSmokeTest, MasksClipAndCanvasGroupsFade) {
  Color green = Hex("#4caf50"), red = Hex("#e53935");
  // A mask low on the screen with a child that reaches far above and beside it.
  RectTransform* mask = Place("Mask", {20, 100, 100, 100});
  mask->gameObject()->AddComponent<Image>()->SetColor(green);
  mask->gameObject()->AddComponent<Mask>();
  auto* child = Make("Child", mask->gameObject())->AddComponent<RectTransform>();
  child->SetSizeDelta({900, 150});  // 300 x 50 pixels
  child->SetPosition({150, 150, 0});
  child->gameObject()->AddComponent<Image>()->SetColor(red);
  RectTransform* faded = Place("Faded", {200, 400, 100, 100});
  faded->gameObject()->AddComponent<Image>();
  faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Frames(2);
  auto shot = Capture();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Near(shot->GetPixel(70, 150), red));
  EXPECT_TRUE(Near(shot->GetPixel(70, 110), green));
  EXPECT_TRUE(Near(shot->GetPixel(200, 150), kBackground)) << "drawn outside the mask";
  Color half = Color::Lerp(kBackground, Color::white(), 0.5f);
  EXPECT_TRUE(Near(shot->GetPixel(250, 450), half)) << Describe(shot->GetPixel(250, 450));
}

TEST_F(DesktopSmokeTest, TexturesReuploadOnNewVersionsAndDropWhenUnloaded) {
  Color red = Hex("#e53935"), blue = Hex("#2979ff");
  auto texture = MakeTexture(2, 2, [&](int, int) { return red; });
  auto sprite = MakeSprite(texture);
  auto* image = Place("Icon", {100, 100, 100, 100})->gameObject()->AddComponent<Image>();
  image->SetSprite(sprite);
  Frames(1);
  const auto* renderer = dynamic_cast<SdlRenderer*>(&engine().render().renderer());
  ASSERT_NE(renderer, nullptr);
  size_t cached = renderer->textures().size();

  // New pixels show only once the version says so.
  auto repaint = MakeTexture(2, 2, [&](int, int) { return blue; });
  texture->pixels = repaint->pixels;
  Frames(1);
  EXPECT_TRUE(Near(Capture()->GetPixel(150, 150), red));
  ++texture->version;
  Frames(1);
  EXPECT_TRUE(Near(Capture()->GetPixel(150, 150), blue));

  // An unloaded texture draws nothing and leaves the cache.
  texture->Invalidate();
  Frames(2);
  EXPECT_TRUE(Near(Capture()->GetPixel(150, 150), kBackground));
  EXPECT_EQ(renderer->textures().size(), cached - 1);
}

TEST_F(DesktopSmokeTest, LayoutMeasuresTheRealFontAndAMissingFontOnlyLogs) {
  // The headless metrics make every ASCII glyph half the size wide; the real font does not.
  const FontMetrics& metrics = FontMetrics::Current();
  EXPECT_EQ(&metrics, app_->font().get());
  EXPECT_LT(metrics.Advance('i', 40), metrics.Advance('W', 40));
  EXPECT_GT(metrics.Advance(U'你', 40), metrics.Advance('i', 40));

  EXPECT_EQ(TtfFontMetrics::Open("/no/such/font.ttc"), nullptr);
  EXPECT_TRUE(Log::CapturedContains("/no/such/font.ttc"));
  // Without a font the renderer skips texts and still draws the rest.
  engine().render().SetRenderer(std::make_unique<SdlRenderer>(app_->renderer(), nullptr));
  Place("Label", {20, 20, 320, 80})->gameObject()->AddComponent<Text>()->SetText("你好");
  Place("Solid", {20, 200, 80, 80})->gameObject()->AddComponent<Image>();
  Frames(2);
  auto shot = Capture();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Near(shot->GetPixel(60, 240), Color::white()));
  EXPECT_TRUE(Near(shot->GetPixel(180, 60), kBackground));
}

// The phonetic symbols the CJK font lacks are measured (and drawn) with the second face, the
// rest of the line with the first.
TEST_F(DesktopSmokeTest, PhoneticSymbolsTheFontLacksComeFromTheFallbackFace) {
  const TtfFontMetrics& font = *app_->font();
  for (char32_t c : std::u32string(U"əˈˌʌɑɒɜʃʊɪ"))
    EXPECT_EQ(font.FaceOf(c), TtfFontMetrics::kFallback) << static_cast<unsigned>(c);
  for (char32_t c : std::u32string(U"abv/ŋθðæ你"))
    EXPECT_EQ(font.FaceOf(c), TtfFontMetrics::kMain) << static_cast<unsigned>(c);
  EXPECT_GT(font.Advance(U'ə', 40), 0);
}

TEST_F(DesktopSmokeTest, AWindowCloseDuringALongFrameQuitsBeforeTheNextFrame) {
  Frames(1);
  const int framesBefore = engine().clock().frameCount;
  SDL_Event ev{};
  ev.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&ev), 1);
  app_->Run(100);
  EXPECT_EQ(engine().clock().frameCount, framesBefore);
}

}  // namespace
