#include "shell/HomeViewController.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "explore/ExploreManager.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "foundation/UIManager.h"
#include "model/Player.h"

namespace Quillmere {

void HomeViewController::SetUpHomeView() {
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
  if (engine::Engine* e = engine::Engine::Current()) e->platform().UnloadUnusedAssets();
  engine::Time::SetTimeScale(1);
}

void HomeViewController::Awake() {
  if (!exploreButton) return;
  engine::Handle<HomeViewController> self(this);
  exploreButton->onClick.AddListener([self] {
    if (self) self->OnExploreButtonClick();
  });
}

void HomeViewController::OnExploreButtonClick() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->UIManager) return;
  if (gm->soundManager) gm->soundManager->PlayAudioClip("UI/sfx_UI_click", false, -1);
  gm->UIManager->SetUpCanvasWith(CommonData::exploreSceneBundleName, "ExploreCanvas", [] {
    Player* player = Player::mainPlayer();
    if (player && player->mapIndexRecord.empty()) player->InitializeMapIndex();
    // Until the loading screen leads the way, home does its part for saving: no save while the
    // floor is being entered, save points may save once it has been.
    if (player) player->canSave = false;
    if (ExploreManager* em = ExploreManager::Instance()) em->SetUpExploreView(MapSetUpFrom::Home);
    if (player) player->canSave = true;
    // Until the loading screen leads the way, home leaves as soon as the floor is built.
    if (GameManager* g = GameManager::Instance(); g && g->UIManager) g->UIManager->RemoveCanvasCache("HomeCanvas");
  }, false, true, true);
}

void HomeViewController::DestroyInstances() { TearDownScreen(CommonData::homeCanvasBundleName, true); }

}  // namespace Quillmere
