// The floor-0 journey in the desktop window: the game on the real data set in a real window
// under a virtual display, drawn by the SDL renderer and played by left clicks pushed
// through SDL's event queue at window pixels, which the window maps back through its
// letterbox as it does the player's mouse. Set QUILLMERE_SHOTS to a folder to keep a JPEG
// of each step of the way.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/platform/backends/sdl/DesktopApp.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/RenderSystem.h"
#include "tests/desktop/SdlClick.h"
#include "tests/scenario/FloorJourneyFixture.h"

namespace testing_support {
namespace {

constexpr int kWindowWidth = 540, kWindowHeight = 960;

// The journey's finger is the mouse and its clock the window's own loop.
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

  // The desktop loop with its real, capped frame times. The limit is on the game's time,
  // which slow frames on a loaded machine stretch, with a cap of real time for a game
  // whose time stands still.
  bool RunUntil(const std::function<bool()>& condition, double seconds) override {
    const engine::Clock& clock = engine().clock();
    const double gameStart = clock.time, realStart = clock.realtimeSinceStartup;
    bool met = false;
    app_->RunWhile([&] {
      met = condition();
      return !met && clock.time - gameStart < seconds && clock.realtimeSinceStartup - realStart < 4 * seconds;
    });
    return met;
  }
  // A quick click at a logical screen point (origin bottom-left): press and release in one
  // frame's queue.
  void TapScreen(engine::Vector2 screenPoint) override {
    const int x = static_cast<int>(screenPoint.x), y = static_cast<int>(kWindowHeight - screenPoint.y);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) ASSERT_TRUE(PushLeftButton(app_->window(), type, x, y));
    int frames = 2;
    app_->RunWhile([&] { return frames-- > 0; });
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
