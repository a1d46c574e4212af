#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattlePlayerController.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/backends/sdl/DesktopApp.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "explore/ExploreManager.h"
#include "explore/MapMonster.h"
#include "explore/NewMapGenerator.h"
#include "model/Player.h"
#include "tests/desktop/SdlClick.h"
#include "tests/explore/FloorDraws.h"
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
  // Clicks the centre of an active UI object, after a panel's half-second zoom.
  bool ClickObject(engine::GameObject* go) {
    RunSeconds(0.5);
    auto* rect = go && go->activeInHierarchy() ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) ClickScreen(rect->worldRect().center());
    return rect != nullptr;
  }
  // Saves the screen's picture as name.jpg in the folder QUILLMERE_SHOTS names, if any.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("QUILLMERE_SHOTS");
    if (!folder || !*folder) return;
    if (auto image = engine().render().ReadScreen()) image->SaveJpeg(std::string(folder) + "/" + name + ".jpg");
  }

  // From home through the explore button to floor 0, its fade done; sets em, bp and gen.
  Quillmere::ExploreManager* EnterFloorZero() { return EnterFloorFromHome(0, std::nullopt); }
  // The same for any floor, built from level file `mapIndex` when one is given; boots
  // first unless home already shows.
  Quillmere::ExploreManager* EnterFloorFromHome(int floor, std::optional<int> mapIndex) {
    if (!IsShown("HomeCanvas") && !BootToHomeInWindow()) return nullptr;
    Quillmere::Player* player = Quillmere::Player::mainPlayer();
    player->currentLevelIndex = floor;
    if (mapIndex) {
      player->InitializeMapIndex();
      player->mapIndexRecord.at(static_cast<size_t>(floor)) = *mapIndex;
    }
    SeedFloorDraws();
    if (!ClickUI("CanvasContainer/HomeCanvas/ExploreButton")) return nullptr;
    if (!RunUntil([] {
          Quillmere::ExploreManager* em = Quillmere::ExploreManager::Instance();
          return em && em->exploreSceneReady && engine::Time::timeScale() == 1;
        }, 20))
      return nullptr;
    RunSeconds(0.5);
    em = Quillmere::ExploreManager::Instance();
    bp = em->battlePlayerCtr.Get();
    gen = em->newMapGenerator.Get();
    return em;
  }

  // A monster with `distance` free cells in a straight line beside it, and the far cell
  // of that line. It stands still from now on, so the click finds it where it was.
  engine::Handle<Quillmere::MapMonster> MonsterWithRoom(int distance, engine::Vector3& far) {
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    for (auto& m : gen->allMonstersInMap) {
      if (!m) continue;
      m->movableDistance = -1;
      m->StopMoveImmidiately();
      const engine::Vector3 at = m->transform()->position();
      const int mx = static_cast<int>(std::lround(at.x)), my = static_cast<int>(std::lround(at.y));
      for (int d = 0; d < 4; ++d) {
        bool clear = true;
        for (int i = 1; i <= distance && clear; ++i)
          clear = gen->IsInMap(mx + dx[d] * i, my + dy[d] * i) && gen->mapWalkableInfoArray[mx + dx[d] * i][my + dy[d] * i] == 1;
        if (!clear) continue;
        far = {float(mx + dx[d] * distance), float(my + dy[d] * distance), 0};
        return m;
      }
    }
    return {};
  }
  // The player stands on the cell (a short walk is what the test is about, not the floor's maze).
  void PlacePlayer(engine::Vector3 cell) {
    bp->transform()->SetPosition(cell);
    bp->SetNavigationOrigin(cell);
    RunSeconds(0.3);
  }

  std::unique_ptr<engine::DesktopApp> app_;
  Quillmere::ExploreManager* em = nullptr;
  Quillmere::BattlePlayerController* bp = nullptr;
  Quillmere::NewMapGenerator* gen = nullptr;
};

}  // namespace testing_support
