// The HUD's floor set-up, masks, fades, maps, status displays and teardown.
#include "explore_ui/ExploreUICotroller.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleMonsterUIController.h"
#include "battle/BattlePlayerController.h"
#include "battle/BattlePlayerUIController.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "explore/ExploreManager.h"
#include "explore_ui/HudSupport.h"
#include "explore_ui/MonstersDisplayView.h"
#include "explore_ui/PauseHUD.h"
#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "foundation/InstancePool.h"
#include "foundation/MyResourceManager.h"
#include "foundation/MyTool.h"
#include "foundation/PersistDataManager.h"
#include "foundation/Rounding.h"
#include "foundation/SaveDataHintView.h"
#include "foundation/TintHUD.h"
#include "foundation/UIManager.h"
#include "model/Player.h"
#include "shell/GuideViewController.h"
#include "shell/TransitionView.h"
#include "words/CreationView.h"
#include "words/WordHUD.h"

namespace Quillmere {

namespace {

// Alpha units per second, shared by the fade routines below. A full fade takes about a third of a
// second: at 60 frames per second each frame moves alpha by 0.05, so 20 frames go from clear to
// black.
constexpr float kFadeSpeed = 3;

// Null when there is no game manager or it holds no screen manager, so each caller tests the
// result before opening or removing a screen.
Quillmere::UIManager* Screens() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->UIManager.Get() : nullptr;
}

// Instantiates the named widget under parent and returns its T component. The result is null when
// the resource manager or the prefab is absent, and callers then go on without the widget.
template <class T>
engine::Handle<T> WidgetCopy(const std::string& asset, engine::GameObject* parent) {
  MyResourceManager* resources = MyResourceManager::Instance();
  auto prefab = resources ? resources->LoadAssets<engine::Prefab>("ui/widgets", asset)[0] : nullptr;
  engine::GameObject* copy = prefab ? engine::Instantiate(prefab->root(), parent) : nullptr;
  return copy ? copy->GetComponent<T>() : nullptr;
}

// Starts the guide from the guide screen once it is ready; the walkers start when it
// ends, or at once when the data set has no guide screen.
void StartNewPlayerGuide() {
  Quillmere::UIManager* screens = Screens();
  if (!screens || !ShipsPackage(CommonData::guideCanvasBundleName)) {
    StartMapWalkers();
    return;
  }
  screens->SetUpCanvasWith(CommonData::guideCanvasBundleName, "GuideCanvas", [](ScreenLoad result) {
    // A screen that failed to load and a canvas without the guide component both end in
    // StartMapWalkers. PlayNewPlayerStory has stopped the walkers by now, so every path here must
    // start them again or hand that job to the guide.
    engine::GameObject* canvas = result == ScreenLoad::Shown ? engine::Find("GuideCanvas") : nullptr;
    auto* guide = canvas ? canvas->GetComponent<GuideViewController>() : nullptr;
    if (guide) guide->ShowNewPlayerGuide(StartMapWalkers);
    else StartMapWalkers();
  }, false, true, true);
}

}  // namespace

void ExploreUICotroller::Awake() {
  AddWidgetsWhenMissing();
  BindButtons();
}

// The toast and saving widgets are shared with other screens; the canvas takes a copy of
// each unless its template already holds one.
void ExploreUICotroller::AddWidgetsWhenMissing() {
  // A widget already wired in the template is kept. Either way the saving view is hidden on the
  // next line, so it does not show before a save asks for it.
  if (!saveDataHintView) saveDataHintView = WidgetCopy<SaveDataHintView>("SaveDataHintView", gameObject());
  if (saveDataHintView) saveDataHintView->gameObject()->SetActive(false);
  if (!hintHUD) hintHUD = WidgetCopy<TintHUD>("TintHUD", gameObject());
}

// Called from Awake and not from SetUpExploreCanvas, because the floor set-up runs again on every
// floor while the buttons stay the same.
void ExploreUICotroller::BindButtons() {
  BindButton(this, pauseButton, &ExploreUICotroller::OnPauseButtonClick);
  BindButton(this, monsterDisplayButton, &ExploreUICotroller::OnMonsterDisplayButtonClick);
  BindButton(this, wordRecordButton, &ExploreUICotroller::OnWordRecordDetailButtonClick);
  BindButton(this, bigMapButton, &ExploreUICotroller::ShowBigMap);
  BindButton(this, quitBigMapButton, &ExploreUICotroller::QuitBigMap);
  BindButton(this, finishGameConfirmButton, &ExploreUICotroller::OnConfirmFinishGame);
  BindButton(this, finishGameCancelButton, &ExploreUICotroller::OnCancelFinishGame);
}

// A part the template leaves unset is skipped. The bar containers go through here too, not only
// the masks.
void ExploreUICotroller::SetMaskActive(const engine::Handle<engine::GameObject>& mask, bool active) {
  if (mask) mask->SetActive(active);
}

void ExploreUICotroller::ShowExploreMask() { SetMaskActive(exploreMask, true); }
void ExploreUICotroller::HideExploreMask() { SetMaskActive(exploreMask, false); }
void ExploreUICotroller::ShowFullMask() { SetMaskActive(fullMask, true); }
void ExploreUICotroller::HideFullMask() { SetMaskActive(fullMask, false); }
void ExploreUICotroller::ShowTopBarMask() { SetMaskActive(topBarMask, true); }
void ExploreUICotroller::HideTopBarMask() { SetMaskActive(topBarMask, false); }

// Alpha is passed on as it is. The fades can overshoot on their last step, to slightly above 1 or
// below 0.
void ExploreUICotroller::SetMaskAlpha(float alpha) {
  if (transitionMask) transitionMask->SetColor({0, 0, 0, alpha});
}

// Prepares the HUD for the current floor. The order matters in places: the panels get their
// callbacks first, the mask is made opaque before the choice between story and plain entry, and
// the mini-map's camera size and picture size are read before the map is first placed.
void ExploreUICotroller::SetUpExploreCanvas() {
  GameManager* gm = GameManager::Instance();
  GameDataCenter* data = gm ? gm->gameDataCenter.get() : nullptr;
  Player* player = Player::mainPlayer();
  rejectNewUI = false;
  // Shown again on every floor: the last floor hides them, and the player may walk back down.
  for (const auto& part : {topBarContainer, miniMapContainer, wordRecordContainer, bottomBarContainer})
    SetMaskActive(part, true);
  // Points at the catalogue's own list, so changes made there show here without a copy. It is null
  // when the data centre is missing, hence the tests before each use.
  wordRecords = data ? data->currentMapWordRecords() : nullptr;
  if (transitionMask) transitionMask->gameObject()->SetActive(true);
  BindPanels();
  if (creationView) creationView->ClearCharacterFragments();
  PreloadHiddenCanvases();
  // The index counts from zero and the label from one: index 0 reads "第1层".
  if (gameLevelLocationText && player)
    gameLevelLocationText->SetText("第" + std::to_string(player->currentLevelIndex + 1) + "层");
  // The newest record sits at the end of the list. With no records the text is emptied, so the
  // last floor's word does not linger.
  if (wordRecordText) wordRecordText->SetText(wordRecords && !wordRecords->empty() ? wordRecords->back().spell : "");
  if (bpUICtr) {
    bpUICtr->InitExploreAgentView();
    bpUICtr->SetUpExplorePlayerView(player);
  }
  if (bmUICtr) bmUICtr->InitExploreAgentView();
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
  SetMaskAlpha(1);
  if (player && player->isNewPlayer) {
    PlayNewPlayerStory();
  } else {
    // Writes a first complete save only when no player file exists yet; an existing file is left
    // alone here.
    if (gm && gm->persistDataManager && !DataHandler::FileExist(CommonData::playerDataFilePath()))
      gm->persistDataManager->SaveCompletePlayerData();
    if (transitionMask) transitionMask->gameObject()->SetActive(false);
  }
  // The callback holds a handle and tests it, because the canvas may be destroyed before the
  // letter strip reports back.
  engine::Handle<ExploreUICotroller> self(this);
  if (creationView) creationView->InitCharacterFragmentsHUD([self] {
    if (self) self->SetUpSpellItemView();
  });
  ExploreManager* em = HudDriver();
  // Must come before UpdateMiniMapDisplay, which returns early while this size is 0 because it
  // divides by it.
  if (em && em->newMapGenerator && em->newMapGenerator->miniMapCamera)
    miniCameraSize = em->newMapGenerator->miniMapCamera->orthographicSize;
  LoadMiniMapTexture();
  if (BattlePlayerController* bp = HudPlayer()) UpdateMiniMapDisplay(bp->transform()->position());
  // From the index maxLevelIndex on, the bestiary is not built. Anything added below this line is
  // skipped on those floors as well, and also when there is no player.
  if (!player || player->currentLevelIndex >= CommonData::maxLevelIndex) return;
  SetUpBestiary();
}

// Hands the pause and word panels their callbacks. Each one captures a handle and tests it, so a
// panel that answers after this component is gone does nothing.
void ExploreUICotroller::BindPanels() {
  engine::Handle<ExploreUICotroller> self(this);
  if (pauseHUD)
    pauseHUD->InitPauseHUD(true, [self] {
      if (self) self->ConfirmQuitToHomeView();
    }, nullptr, nullptr);
  if (wordHUD)
    wordHUD->InitWordHUD(
        true,
        [self](const VyrWord& word) {
          // The handler gets the address of the panel's argument, so it may use the pointer only
          // during the call and must copy the word to keep it.
          if (self) self->QuitWordHUDCallBack(&word);
        },
        [self](bool right) {
          if (self) self->ChooseAnswerInWordHUDCallBack(right);
        },
        [self](bool filled) {
          if (self) self->ConfirmCharacterFillInWordHUDCallBack(filled);
        });
}

// Loads the bag and character screens ahead of use. A screen already in UIDic is skipped, which
// keeps later floors from loading it again, and so is one whose package is not shipped.
void ExploreUICotroller::PreloadHiddenCanvases() {
  Quillmere::UIManager* screens = Screens();
  if (!screens) return;
  const std::pair<const std::string*, const char*> canvases[] = {{&CommonData::bagCanvasBundleName, "BagCanvas"},
                                                                  {&CommonData::npcCanvasBundleName, "NPCCanvas"}};
  for (auto [bundle, name] : canvases)
    if (!screens->UIDic.count(name) && ShipsPackage(*bundle)) screens->SetUpCanvasWith(*bundle, name, nullptr, false, true, false);
}

void ExploreUICotroller::PlayNewPlayerStory() {
  StopMapWalkers();
  if (transitionMask) transitionMask->gameObject()->SetActive(true);
  GameManager* gm = GameManager::Instance();
  // Read before the story starts, because the finishing callback clears the flag. The value picks
  // the version-update story over the introduction.
  const bool updated = gm && gm->persistDataManager && gm->persistDataManager->versionUpdateWhenLoad;
  engine::Handle<ExploreUICotroller> self(this);
  // Runs once the story is over. The guide is started without going through self, so the walkers
  // are not left stopped if this HUD has gone meanwhile; only the mask needs the handle.
  auto finished = [self] {
    GameManager* manager = GameManager::Instance();
    if (manager && manager->persistDataManager) manager->persistDataManager->versionUpdateWhenLoad = false;
    StartNewPlayerGuide();
    if (self && self->transitionMask) self->transitionMask->gameObject()->SetActive(false);
  };
  // Without a transition view the finishing step runs at once; otherwise the walkers would stay
  // stopped and the black mask would stay up.
  if (transitionView)
    transitionView->PlayTransition(updated ? TransitionType::VersionUpdate : TransitionType::Introduce, finished);
  else
    finished();
}

// Rebuilds the bestiary while reusing pictures. Pooling comes first, then the lookup by name, then
// the clearing of the pool. If the last floor had monsters 3 and 5 and this one has 5 and 8,
// picture 5 is taken back, 8 is created, and 3 is still pooled when the pool is cleared.
void ExploreUICotroller::SetUpBestiary() {
  for (MonsterDataWithUIDipslay& entry : monstersInfoWithDisplayUI)
    if (entry.monsterUI && monsterUIPool) monsterUIPool->AddInstanceToPool(entry.monsterUI->gameObject());
  monstersInfoWithDisplayUI.clear();
  GetMonstersDataAndUI();
  if (monstersDisplayView) monstersDisplayView->InitMonsterDisplayView(monstersInfoWithDisplayUI);
  if (monsterUIPool) monsterUIPool->ClearInstancePool();
}

// A picture pooled from an earlier floor is reused by name; a new one is drawn from the
// monster pictures package. An id the monster table lacks gets an empty definition.
void ExploreUICotroller::GetMonstersDataAndUI() {
  GameManager* gm = GameManager::Instance();
  GameDataCenter* data = gm ? gm->gameDataCenter.get() : nullptr;
  Player* player = Player::mainPlayer();
  if (!data || !player) return;
  std::vector<VyrGameLevelData>& levels = data->gameLevelDatas();
  const int level = player->currentLevelIndex;
  // A level index outside the table leaves the bestiary empty, since SetUpBestiary has already
  // cleared the rows.
  if (level < 0 || level >= static_cast<int>(levels.size())) return;
  const std::vector<MonsterData>& table = data->monsterDatas();
  for (int id : levels[static_cast<size_t>(level)].monsterIdsOfCurrentLevel) {
    const std::string name = MyTool::GetMonsterUIName(id);
    engine::GameObject* picture = nullptr;
    if (monsterUIPool)
      if (auto* t = monsterUIPool->GetInstanceWithName<engine::Transform>(name)) picture = t->gameObject();
    if (!picture && monsterUIModel) {
      picture = engine::Instantiate(monsterUIModel.Get(), gameObject());
      // The name is the key under which a later floor finds this picture in the pool, so it has to
      // match what GetMonsterUIName gives for the id.
      picture->SetName(name);
      auto sprites = MyResourceManager::Instance()->LoadAssets<engine::Sprite>(CommonData::allMonstersUIBundleName, name);
      if (auto* image = picture->GetComponent<engine::Image>()) image->SetSprite(sprites.empty() ? nullptr : sprites[0]);
    }
    // With neither a pooled picture nor a template, the monster gets no row at all.
    if (!picture) continue;
    picture->SetActive(false);
    auto row = std::find_if(table.begin(), table.end(), [id](const MonsterData& m) { return m.monsterId == id; });
    monstersInfoWithDisplayUI.emplace_back(row != table.end() ? *row : MonsterData{}, picture->transform(),
                                           picture->GetComponent<MonsterUIInfo>());
  }
}

void ExploreUICotroller::HideUpAndBottomUIs() {
  for (const auto& part : {topBarContainer, miniMapContainer, wordRecordContainer, bottomBarContainer})
    SetMaskActive(part, false);
}

void ExploreUICotroller::QuitExplore() {
  if (Quillmere::UIManager* ui = Screens()) ui->RemoveMultiCanvasCache({"ExploreCanvas", "BagCanvas", "NPCCanvas"});
}

void ExploreUICotroller::DestroyInstances() {
  if (transitionMask) transitionMask->gameObject()->SetActive(true);
  engine::Destroy(gameObject(), 0.3f);
}

// Fades.

void ExploreUICotroller::EnterLevelMaskShowAndHide(CallBack callBack, MapSetUpFrom from, float delay) {
  // Stops a fade still under way, so that two routines do not write the same mask's alpha. The
  // stored handle is also what IsEnteringLevel reads.
  engine::StopRoutine(enterLevelMaskRoutine);
  enterLevelMaskRoutine = engine::StartRoutine(this, MyEnterLevelMaskShowAndHide(std::move(callBack), from, delay));
}

// Waits, fades to black, runs callBack under the cover, waits for the floor and fades back in. The
// delay passes before the mask is shown, so the old floor stays visible during it.
engine::Routine ExploreUICotroller::MyEnterLevelMaskShowAndHide(CallBack callBack, MapSetUpFrom from, float delay) {
  co_await engine::WaitForSeconds(delay);
  float alpha = 0;
  SetMaskAlpha(alpha);
  if (transitionMask) transitionMask->gameObject()->SetActive(true);
  while (alpha < 1) {
    alpha += kFadeSpeed * engine::Time::deltaTime();
    SetMaskAlpha(alpha);
    co_await engine::NextFrame();
  }
  // Drops the overshoot so that the way back starts at exactly 1. With frames of 0.1 s alpha runs
  // 0.3, 0.6, 0.9, 1.2, and without this the fade-in would begin from 1.2.
  alpha = 1;
  if (callBack) callBack();
  // Holds the screen black until the driver reports the floor ready. A missing driver ends the
  // wait too, as nothing could set the flag any more and the mask would never lift.
  co_await engine::WaitUntil([] {
    ExploreManager* em = HudDriver();
    return !em || em->exploreSceneReady;
  });
  while (alpha > 0) {
    alpha -= kFadeSpeed * engine::Time::deltaTime();
    SetMaskAlpha(alpha);
    co_await engine::NextFrame();
  }
  if (transitionMask) transitionMask->gameObject()->SetActive(false);
  // The save toast follows only arrivals from the last level or from home; other entries end
  // without it.
  if (from == MapSetUpFrom::LastLevel || from == MapSetUpFrom::Home) ShowSaveResultHint();
}

// Only an explicit failure gives the warning; with no driver to ask, the save counts as done. The
// sound and the save-point animation belong to success alone.
void ExploreUICotroller::ShowSaveResultHint() {
  ExploreManager* em = HudDriver();
  if (em && !em->lastSaveSucceeded) {
    SetUpSingleTextTintHUD("存档失败，进度未能保存");
    return;
  }
  SetUpSingleTextTintHUD("数据已存档");
  PlayHudSound(CommonData::skillUpgradeAudioName);
  if (em && em->newMapGenerator) em->newMapGenerator->ManuallyPlaySavePointAnim();
}

void ExploreUICotroller::DisplayTransitionMaskAnim(CallBack cb) {
  StopMapWalkers();
  if (transitionMask) transitionMask->gameObject()->SetActive(true);
  // This routine's handle is not stored, so IsEnteringLevel does not report this fade.
  engine::StartRoutine(this, TransitionMaskShowAndHide(std::move(cb)));
}

engine::Routine ExploreUICotroller::TransitionMaskShowAndHide(CallBack cb) {
  float alpha = 0;
  while (alpha < 1) {
    alpha += kFadeSpeed * engine::Time::deltaTime();
    SetMaskAlpha(alpha);
    co_await engine::NextFrame();
  }
  alpha = 1;
  if (cb) cb();
  if (transitionMask) transitionMask->gameObject()->SetActive(false);
  while (alpha > 0) {
    alpha -= kFadeSpeed * engine::Time::deltaTime();
    SetMaskAlpha(alpha);
    co_await engine::NextFrame();
  }
  StartMapWalkers();
}

// Entry for a player past the introduction; a new player is turned away here because
// PlayNewPlayerStory drives the mask for them. The explore mask goes up first and comes down
// either after the guide is shown or in the hiding routine.
void ExploreUICotroller::ShowExploreSceneSlowly() {
  Player* player = Player::mainPlayer();
  if (!player || player->isNewPlayer) return;
  ShowExploreMask();
  GameManager* gm = GameManager::Instance();
  const bool guideFinished = gm && gm->gameDataCenter && gm->gameDataCenter->gameSettings().newPlayerGuideFinished;
  engine::Handle<ExploreUICotroller> self(this);
  if (!guideFinished) {
    Quillmere::UIManager* screens = Screens();
    // Shows the save toast for the unfinished guide. The routine started below receives
    // guideFinished as its showSaveHint, so the toast comes from one of the two places and not
    // from both.
    auto afterGuideShown = [self] {
      if (!self) return;
      self->HideExploreMask();
      self->ShowSaveResultHint();
    };
    if (screens && ShipsPackage(CommonData::guideCanvasBundleName)) {
      screens->SetUpCanvasWith(CommonData::guideCanvasBundleName, "GuideCanvas", [afterGuideShown](ScreenLoad result) {
        engine::GameObject* canvas = result == ScreenLoad::Shown ? engine::Find("GuideCanvas") : nullptr;
        if (auto* guide = canvas ? canvas->GetComponent<GuideViewController>() : nullptr)
          guide->ShowNewPlayerGuide(StartMapWalkers);
        else
          StartMapWalkers();
        afterGuideShown();
      }, false, true, true);
    } else {
      StartMapWalkers();
      afterGuideShown();
    }
  }
  if (transitionMask) transitionMask->gameObject()->SetActive(true);
  SetMaskAlpha(1);
  engine::StopRoutine(transitionMaskHideRoutine);
  transitionMaskHideRoutine = engine::StartRoutine(this, MyTransitionMaskSlowlyHide(guideFinished));
}

// Counts alpha down from 1 and then releases the player. With the guide already finished, both
// masks are switched off at once and the countdown still runs before the release.
engine::Routine ExploreUICotroller::MyTransitionMaskSlowlyHide(bool showSaveHint) {
  float alpha = 1;
  auto guideDone = [] {
    GameManager* gm = GameManager::Instance();
    return gm && gm->gameDataCenter && gm->gameDataCenter->gameSettings().newPlayerGuideFinished;
  };
  bool hasEnable = guideDone();
  if (hasEnable) {
    HideExploreMask();
    if (transitionMask) transitionMask->gameObject()->SetActive(false);
  }
  while (alpha > 0) {
    alpha -= kFadeSpeed * engine::Time::deltaTime();
    SetMaskAlpha(alpha);
    // Below half, after about a sixth of a second, the mask is switched off even though the guide
    // is still open. The guide's state is then asked each frame, and hasEnable makes sure the
    // walkers are started here at most once. If the guide outlasts the countdown, its own end
    // callback starts them.
    if (alpha < 0.5f && !hasEnable) {
      if (transitionMask) transitionMask->gameObject()->SetActive(false);
      if (guideDone()) {
        StartMapWalkers();
        hasEnable = true;
      }
    }
    co_await engine::NextFrame();
  }
  HideExploreMask();
  // The player stays marked as in an event until the countdown is over, which holds off new events
  // during the entry.
  if (BattlePlayerController* bp = HudPlayer()) bp->isInEvent = false;
  if (transitionMask) transitionMask->gameObject()->SetActive(false);
  if (showSaveHint) ShowSaveResultHint();
}

// Maps.

void ExploreUICotroller::LoadMiniMapTexture() {
  // Measures the picture as well as loading it. UpdateMiniMapDisplay scales by these sizes, so it
  // has to run after this; a size of 0 would pin the map to the origin.
  if (!miniMap) return;
  miniMap->SetTexture(engine::Resources::Load<engine::Texture>("MiniMapTexture"));
  auto* rt = dynamic_cast<engine::RectTransform*>(miniMap->transform());
  miniMapWidth = rt ? RoundToInt(rt->rect().width) : 0;
  miniMapHeight = rt ? RoundToInt(rt->rect().height) : 0;
}

void ExploreUICotroller::UpdateMiniMapDisplay(engine::Vector3 playerPos) {
  ExploreManager* em = HudDriver();
  if (!miniMap || !em || !em->newMapGenerator || miniCameraSize == 0) return;
  const NewMapGenerator& gen = *em->newMapGenerator;
  float x = static_cast<float>(RoundToInt(playerPos.x));
  float y = static_cast<float>(RoundToInt(playerPos.y));
  // Keeps the shown centre 5 tiles inside the floor's edges: with 30 columns, x = 28 becomes 25.
  // The upper limit is applied last, so it wins on a floor narrower than 10.
  if (x < 5) x = 5;
  if (x > gen.columns - 5) x = static_cast<float>(gen.columns - 5);
  if (y < 5) y = 5;
  if (y > gen.rows - 5) y = static_cast<float>(gen.rows - 5);
  const float s = miniCameraSize;
  // The map slides against the player's movement and sits at 0 when the position equals the camera
  // size. With s = 20, a width of 400 and x = 25, the offset is (20 - 25) / 40 * 400 = -50.
  miniMap->transform()->SetLocalPosition(
      {(s - x) / (2 * s) * miniMapWidth, (s - y) / (2 * s) * miniMapHeight, 0});
}

// The player and the walkers are held before any of the early returns, and the view is opened too,
// so QuitBigMap has the same things to undo even when the map could not be drawn.
void ExploreUICotroller::ShowBigMap() {
  ExploreManager* em = HudDriver();
  HoldHudPlayer();
  StopMapWalkers();
  if (bigMapView) bigMapView->SetActive(true);
  if (!bigMap || !em || !em->newMapGenerator) return;
  bigMap->SetTexture(engine::Resources::Load<engine::Texture>("MiniMapTexture"));
  auto* rt = dynamic_cast<engine::RectTransform*>(bigMap->transform());
  if (!rt) return;
  const float w = rt->rect().width, h = rt->rect().height;
  const NewMapGenerator& gen = *em->newMapGenerator;
  // Multiplying by the float size first keeps the division from truncating. A width of 880 and 30
  // columns give 880 * 14 / 88 = 140; a floor of 44 columns gets no shift.
  rt->SetLocalPosition({w * (44 - gen.columns) / 88, h * (44 - gen.rows) / 88, 0});
}

void ExploreUICotroller::QuitBigMap() {
  if (bigMapView) bigMapView->SetActive(false);
  ReleaseHudPlayer();
  StartMapWalkers();
}

// Status and fight displays.

void ExploreUICotroller::UpdatePlayerStatusBar() {
  if (bpUICtr) bpUICtr->UpdateAgentStatusPlane();
}

void ExploreUICotroller::UpdatePlayerGold() {
  if (bpUICtr) bpUICtr->RefreshGold();
}

void ExploreUICotroller::UpdateBottomBar() {
  if (bpUICtr) bpUICtr->SetUpConsumablesButtons();
}

void ExploreUICotroller::ShowLevelUpPlane() {
  if (bpUICtr) bpUICtr->ShowLevelUpPlane();
}

void ExploreUICotroller::ShowFightPlane() {
  // A second call during a fight changes nothing, so the fight display is not set up twice.
  if (battlePlane && battlePlane->activeInHierarchy()) return;
  if (battlePlane) battlePlane->SetActive(true);
  if (bpUICtr) bpUICtr->SetUpFightPlane();
  if (ExploreManager* em = HudDriver()) em->EnableExploreInteractivity();
}

// Both status planes close their fight display before the shared parent is hidden. Once it is
// inactive, UpdateActiveSkillButtons does nothing and ShowFightPlane can open it again.
void ExploreUICotroller::QuitFight() {
  if (bpUICtr) bpUICtr->QuitFightPlane();
  if (bmUICtr) bmUICtr->QuitFightPlane();
  if (battlePlane) battlePlane->SetActive(false);
}

void ExploreUICotroller::UpdateActiveSkillButtons() {
  // Outside a fight the skill buttons are not shown, so there is nothing to refresh;
  // ShowFightPlane sets the plane up anew.
  if (!battlePlane || !battlePlane->activeInHierarchy()) return;
  if (bpUICtr) bpUICtr->SetUpActiveSkillButtons();
}

void ExploreUICotroller::RemoveActiveSkillButton(Skill* skill) {
  if (bpUICtr) bpUICtr->RemoveActiveSkillButton(skill);
}

// With no status plane to show the bar, the callback runs at once without the wait, so the escape
// is still completed.
void ExploreUICotroller::ShowEscapeBar(float escapeTime, CallBack escapeCallBack) {
  if (bpUICtr)
    bpUICtr->EscapeDisplay(escapeTime, std::move(escapeCallBack));
  else if (escapeCallBack)
    escapeCallBack();
}

void ExploreUICotroller::UpdateMonsterStatusPlane(Monster* monster) {
  if (bmUICtr) bmUICtr->SetUpMonsterStatusPlane(monster);
}

// Until the query offers a revival, the player gives up: the death reset, then the floor
// again from home.
void ExploreUICotroller::ShowBuyLifeQueryHUD() {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->persistDataManager) gm->persistDataManager->ResetDataWhenPlayerDie();
  if (ExploreManager* em = HudDriver()) em->SetUpExploreView(MapSetUpFrom::Home);
}

// Toasts.

void ExploreUICotroller::SetUpSingleTextTintHUD(const std::string& tint) {
  // Without a toast widget the message is dropped silently, so callers need no test of their own.
  if (hintHUD) hintHUD->SetUpSingleTextTintHUD(tint);
}

void ExploreUICotroller::SetUpGoldGainTintHUD(int goldGain) {
  if (hintHUD) hintHUD->SetUpGoldTintHUD(goldGain);
}

}  // namespace Quillmere
