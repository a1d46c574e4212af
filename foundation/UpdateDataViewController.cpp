/*
 * Runs the start-up loading screen, moving its bar in steps while the game data and the home
 * screen come up. SetUpUpdateDataView resets the bar and starts LoadingBarAnimation, which waits
 * for the main camera's GameLoader, then for its data, and then requests the home canvas.
 * OnHomeCanvasReady fills in the home view as that request's callback. The routine ends by having
 * UIManager remove this screen.
 */
#include "foundation/UpdateDataViewController.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/CommonData.h"
#include "foundation/GameLoader.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "foundation/UIManager.h"
#include "shell/HomeViewController.h"

namespace Quillmere {

namespace {

GameLoader* FindLoader() {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->GetComponent<GameLoader>() : nullptr;
}

void PlayHomeMusic() {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->soundManager) gm->soundManager->PlayBgmAudioClip("Castle", true);
}

}  // namespace

void UpdateDataViewController::SetUpUpdateDataView() {
  if (loadingBar) loadingBar->InitVyrFillBar(100, 0);
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
  engine::StartRoutine(this, LoadingBarAnimation());
}

void UpdateDataViewController::SetBar(float changeDuration, int value) {
  if (!loadingBar) return;
  loadingBar->changeDuration = changeDuration;
  loadingBar->SetValue(value);
}

engine::Routine UpdateDataViewController::LoadingBarAnimation() {
  co_await engine::NextFrame();
  PlayHomeMusic();
  SetBar(0.2f, 10);
  float timer = 0;
  // Both conditions must be met: the loader exists and at least 0.4 seconds of game time have
  // passed.
  while (!FindLoader() || timer < 0.4f) {
    timer += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // The loader is looked up afresh on each test, so no pointer to it is held across frames.
  co_await engine::WaitUntil([] {
    GameLoader* loader = FindLoader();
    return loader && loader->dataReady;
  });
  SetBar(1.f, 60);
  co_await engine::WaitForSecondsRealtime(1.6f);
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->UIManager) co_return;
  // keepBackCanvas is true so that the loading screen stays up while its bar runs to the end.
  gm->UIManager->SetUpCanvasWith(CommonData::homeCanvasBundleName, "HomeCanvas", &OnHomeCanvasReady, false, true, true);
  // The timer carries on from the first loop: left at 0.41, it needs another 0.19 seconds, now
  // counted in unscaled time.
  while (!engine::Find("HomeCanvas") || timer < 0.6f) {
    timer += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
  }
  SetBar(0.6f, 100);
  co_await engine::WaitForSecondsRealtime(1.f);
  if (gm->UIManager) gm->UIManager->RemoveCanvasCache("UpdateDataCanvas");
}

void UpdateDataViewController::OnHomeCanvasReady() {
  // BuildCanvas runs this callback before it caches the canvas, so the canvas is found by name in
  // the scene rather than through UIManager.
  engine::GameObject* canvas = engine::Find("HomeCanvas");
  HomeViewController* home = canvas ? canvas->GetComponent<HomeViewController>() : nullptr;
  if (home) home->SetUpHomeView();
  if (home && home->homeView) {
    engine::Engine* e = engine::Engine::Current();
    // Having no current engine is treated like having no network, and the hint is shown.
    if (e && e->platform().internetReachability() != engine::NetworkReachability::NotReachable) {
      home->homeView->HideNoAvalableNetHintHUD();
    } else {
      home->homeView->ShowNoAvalableNetHintHUD();
    }
  }
  PlayHomeMusic();
}

void UpdateDataViewController::DestroyInstances() { TearDownScreen(CommonData::updateDataCanvasBundleName, true); }

}  // namespace Quillmere
