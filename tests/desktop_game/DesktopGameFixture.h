#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/backends/sdl/DesktopApp.h"
#include "engine/render/RenderSystem.h"
#include "tests/desktop/SdlClick.h"
#include "tests/game_harness/ScenarioHarness.h"
#include "tests/harness/Touch.h"

namespace testing_support {

// The real game in a real window under a virtual display: frames run as the desktop loop
// runs them (real frame times, capped as the loop caps them) and taps go through SDL's
// event queue as mouse clicks, so what a player sees and does is what the test does.
class DesktopGameTest : public ScenarioTest {
 protected:
  static constexpr int kWindowWidth = 540, kWindowHeight = 960;

  void SetUp() override {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ScenarioTest::SetUp();
    app_ = std::make_unique<engine::DesktopApp>();
    ASSERT_TRUE(app_->Open(engine(), kWindowWidth, kWindowHeight));
  }
  void TearDown() override {
    app_.reset();
    ScenarioTest::TearDown();
  }

  // Builds the game and runs the desktop loop until home shows.
  bool BootToHomeInWindow(double maxSeconds = 60) {
    Boot();
    return RunUntil([] { return IsShown("HomeCanvas") && !engine::Find("UpdateDataCanvas"); }, maxSeconds);
  }

  // Runs the window's own loop until the condition holds; false when maxSeconds of real
  // time passed first.
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double start = engine().clock().realtimeSinceStartup;
    bool met = false;
    app_->RunWhile([&] {
      met = condition();
      return !met && engine().clock().realtimeSinceStartup - start < maxSeconds;
    });
    return met;
  }
  void RunSeconds(double seconds) { RunUntil([] { return false; }, seconds); }
  void RunFrames(int frames) {
    app_->RunWhile([&] { return frames-- > 0; });
  }

  // Clicks the window at the logical screen point (origin bottom-left): press and release
  // as separate events of one frame's queue, as a quick mouse click arrives.
  void ClickScreen(engine::Vector2 screenPoint) {
    const float scale = static_cast<float>(kWindowWidth) / engine().screenWidth();
    const int x = static_cast<int>(screenPoint.x * scale);
    const int y = static_cast<int>((engine().screenHeight() - screenPoint.y) * scale);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) PushLeftButton(app_->window(), type, x, y);
    RunFrames(2);
  }
  void ClickWorld(engine::Vector3 worldPoint) { ClickScreen(WorldToScreen(worldPoint)); }
  // Clicks the centre of an active UI object found by path; false when there is none.
  bool ClickUI(const std::string& path) {
    const std::optional<engine::Vector2> centre = UICentre(path);
    if (centre) ClickScreen(*centre);
    return centre.has_value();
  }
  // Saves the screen's picture as name.jpg in the folder QUILLMERE_SHOTS names, if any.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("QUILLMERE_SHOTS");
    if (!folder || !*folder) return;
    if (auto image = engine().render().ReadScreen()) image->SaveJpeg(std::string(folder) + "/" + name + ".jpg");
  }

  std::unique_ptr<engine::DesktopApp> app_;
};

}  // namespace testing_support
