// The floor-0 journey in the desktop window: the game on the real data set in a real window
// under a virtual display, drawn by the SDL renderer and played by left clicks pushed
// through SDL's event queue at window pixels, which the window maps back through its
// letterbox as it does the player's mouse. Set QUILLMERE_SHOTS to a folder to keep a JPEG
// of each step of the way.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/backends/sdl/DesktopApp.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/RenderSystem.h"
#include "tests/desktop/SdlClick.h"
#include "tests/scenario/FloorJourneyFixture.h"

namespace testing_support {
namespace {

constexpr int kWindowWidth = 540, kWindowHeight = 960;
constexpr double kFrame = 1.0 / 30;

class FloorJourneyWindowTest : public FloorJourneyTest {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The window's own size as the logical screen: the software renderer draws a quarter
    // of the phone's pixels (clicks through a scaling letterbox are the smoke test's).
    config_.screenWidth = kWindowWidth;
    config_.screenHeight = kWindowHeight;
    ScenarioTest::SetUp();
    app_ = std::make_unique<engine::DesktopApp>();
    ASSERT_TRUE(app_->Open(engine(), kWindowWidth, kWindowHeight));
    ASSERT_TRUE(BootToHome());
  }
  void TearDown() override {
    app_.reset();
    FloorJourneyTest::TearDown();
  }

  // Window frames of the desktop loop, each with its events and its present.
  bool RunUntil(const std::function<bool()>& condition, double seconds) override {
    for (double t = 0; !condition(); t += kFrame) {
      if (t >= seconds) return false;
      app_->RunFrame(kFrame);
    }
    return true;
  }
  // A left click at a point of the logical screen (origin bottom-left): down, a frame, up,
  // a frame, at the window pixel the letterbox shows that point at.
  void TapScreen(engine::Vector2 screenPoint) override {
    const float scale = std::min(static_cast<float>(kWindowWidth) / engine().screenWidth(),
                                 static_cast<float>(kWindowHeight) / engine().screenHeight());
    const float left = (kWindowWidth - engine().screenWidth() * scale) / 2;
    const float top = (kWindowHeight - engine().screenHeight() * scale) / 2;
    const int x = static_cast<int>(left + screenPoint.x * scale);
    const int y = static_cast<int>(top + (engine().screenHeight() - screenPoint.y) * scale);
    ASSERT_TRUE(PushLeftClick(app_->window(), x, y, [&] { app_->RunFrame(kFrame); }));
  }
  void Snapshot(const std::string& name) override {
    const char* folder = std::getenv("QUILLMERE_SHOTS");
    if (!folder || !*folder) return;
    if (auto shot = engine().render().ReadScreen()) shot->SaveJpeg(std::string(folder) + "/" + name + ".jpg");
  }

  std::unique_ptr<engine::DesktopApp> app_;
};

TEST_F(FloorJourneyWindowTest, FloorZeroIsPlayedByMouseFromHomeToTheNextFloor) {
  int mapIndex = -1;
  ASSERT_NO_FATAL_FAILURE(PlayFloorZeroFromHome(mapIndex));
  EXPECT_EQ(Quillmere::Player::mainPlayer()->currentLevelIndex, 1);
}

}  // namespace
}  // namespace testing_support
