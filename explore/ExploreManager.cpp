/*
 * Drives an exploration floor from set-up to taps and rewards. SetUpExploreView finds the player
 * and the HUD, has the generator build the map, saves, and then prepares the HUD and the walker.
 * After that Update turns a touch into a cell and hands it to the walker, while map events use the
 * manager to mask input, pause the walkers and hand out items. The walkable array in the generator
 * is the shared state that taps read and ResetMapWalkableInfo changes.
 */
#include "explore/ExploreManager.h"

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "explore/MapMonster.h"
#include "explore/MapNPC.h"
#include "explore_ui/ExploreUICotroller.h"
#include "explore_ui/SimpleItemDetail.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/Rounding.h"
#include "foundation/UIManager.h"
#include "model/Item.h"
#include "model/Player.h"
#include "shell/FinalChapterViewControlller.h"

namespace Quillmere {

// Returns the cached manager unless it is being destroyed, and otherwise searches by object name.
// A failed search caches null, so the next call searches again, and a manager made later is still
// found.
ExploreManager* ExploreManager::Instance() {
  if (mExploreManager && !mExploreManager->gameObject()->isDestroying()) return mExploreManager.Get();
  engine::GameObject* go = engine::Engine::Current() ? engine::Find("ExploreManager") : nullptr;
  ExploreManager* found = go ? go->GetComponent<ExploreManager>() : nullptr;
  mExploreManager = found;
  return found;
}

void ExploreManager::Awake() {
  mExploreManager = this;
  if (!newMapGenerator) newMapGenerator = GetComponent<NewMapGenerator>();
  FindPlayerAndHud();
}

void ExploreManager::FindPlayerAndHud() {
  // Leaving exploration deactivates the walker, so it is found under the player object.
  engine::GameObject* playerObject = engine::Find("Player");
  if (engine::GameObject* walker = playerObject ? playerObject->FindChild("BattlePlayer") : nullptr) {
    walker->SetActive(true);
    // Handles that are already set are kept, so repeated calls fill in just what is absent.
    if (!battlePlayerCtr) battlePlayerCtr = walker->GetComponent<BattlePlayerController>();
  }
  if (!expUICtr)
    if (engine::GameObject* go = engine::Find("ExploreCanvas")) expUICtr = go->GetComponent<ExploreUICotroller>();
  AdoptPlayerBodies();
}

// The player object is made by the scene builder without a figure: the three body models
// come with this package and join the player's walker whenever a driver is made. Leaving
// exploration releases the package, whose animations the bodies of an earlier visit still
// show, so those are replaced by this package's.
void ExploreManager::AdoptPlayerBodies() {
  engine::GameObject* bodies = battlePlayerCtr ? gameObject()->FindChild("PlayerBodies") : nullptr;
  if (!bodies) return;
  engine::GameObject* walker = battlePlayerCtr->gameObject();
  bool adopted = false;
  // Moves one body under the walker. Once moved it is no longer a child of PlayerBodies, so a
  // later call finds nothing there and leaves the current figure alone.
  auto adopt = [&](const char* name, engine::Handle<engine::GameObject>& slot) {
    engine::GameObject* body = bodies->FindChild(name);
    if (!body) return;
    if (slot && slot.Get() != body) {
      // The old body is hidden and detached before it is destroyed, so it is off the walker
      // however late the engine removes it.
      slot->SetActive(false);
      slot->SetParent(nullptr, false);
      engine::Destroy(slot.Get());
    }
    body->SetParent(walker, false);
    slot = body;
    adopted = true;
  };
  adopt("PlayerForward", battlePlayerCtr->playerForward);
  adopt("PlayerBackWard", battlePlayerCtr->playerBackWard);
  adopt("PlayerSide", battlePlayerCtr->playerSide);
  if (adopted) battlePlayerCtr->ActiveBattlePlayer(false, false, false);
}

void ExploreManager::SetUpExploreView(MapSetUpFrom from) {
  // Stays false until the last step, so a floor that is half built or failed to build does not
  // count as ready.
  exploreSceneReady = false;
  FindPlayerAndHud();
  if (GameManager* gm = GameManager::Instance(); gm && gm->gameDataCenter) gm->gameDataCenter->InitExplorePrepareGameData();
  Player* player = Player::mainPlayer();
  const bool isFinalLevel = player && player->currentLevelIndex == CommonData::maxLevelIndex;
  DisableExploreInteractivity();
  floorWordList.clear();  // the builder fills it with the new floor's words
  // A failed build leaves through this branch before the save below, so the broken floor is not
  // saved from here.
  if (!newMapGenerator || !newMapGenerator->SetUpMap(from)) {
    engine::Log::Error("ExploreManager: the floor " + std::to_string(player ? player->currentLevelIndex : -1) +
                       " could not be built");
    ReturnHomeAfterBrokenFloor();
    return;
  }
  if (player) {
    player->ClearCollectedCharacters();
    if (battlePlayerCtr) {
      // Position and facing are copied after the build and before SaveDataInExplore, so they are
      // up to date when the save runs.
      player->savePosition = battlePlayerCtr->transform()->position();
      player->saveTowards = battlePlayerCtr->towards;
    }
  }
  SaveDataInExplore(nullptr, false);
  if (expUICtr) expUICtr->SetUpExploreCanvas();
  if (battlePlayerCtr) battlePlayerCtr->InitBattlePlayer();
  if (isFinalLevel) OpenFinalChapter();
  exploreSceneReady = true;
}

// The last floor: the HUD's bars go and the closing chapter opens over the map.
void ExploreManager::OpenFinalChapter() {
  if (expUICtr) expUICtr->HideUpAndBottomUIs();
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->UIManager) return;
  gm->UIManager->SetUpCanvasWith(CommonData::finalChapterCanvasBundleName, "FinalChapterCanvas", [] {
    // The canvas is looked up inside the callback because it cannot be found by name until the UI
    // manager has set it up.
    engine::GameObject* canvas = engine::Find("FinalChapterCanvas");
    if (auto* chapter = canvas ? canvas->GetComponent<FinalChapterViewControlller>() : nullptr) chapter->SetUpFinalChapterView();
  }, false, true, true);
}

// Only the first touch counts, in the frame it began, and never one over an interface
// control or while a mask covers the map.
void ExploreManager::Update() {
  engine::Engine* e = engine::Engine::Current();
  if (!e || e->input().touchCount() == 0) return;
  const engine::Touch touch = e->input().GetTouch(0);
  if (touch.phase != engine::TouchPhase::Began) return;
  if (engine::EventSystem::IsPointerOverGameObject(touch.fingerId)) return;
  // A mask that does not exist counts as not covering the map.
  if (expUICtr && ((expUICtr->exploreMask && expUICtr->exploreMask->activeSelf()) ||
                   (expUICtr->fullMask && expUICtr->fullMask->activeSelf())))
    return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  UserClickAt(camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0}));
}

// A tap maps to the nearest cell centre: floor(x + 0.5), so -0.4 is cell 0 and -0.6 off the map.
void ExploreManager::UserClickAt(engine::Vector3 clickPos) {
  if (!newMapGenerator) return;
  const int x = static_cast<int>(std::floor(clickPos.x + 0.5f));
  const int y = static_cast<int>(std::floor(clickPos.y + 0.5f));
  // The bounds test has to come before the array is indexed below. A tap at (3.6, 2.4) becomes
  // cell (4, 2).
  if (!newMapGenerator->IsInMap(x, y)) return;
  const engine::Vector3 cell{static_cast<float>(x), static_cast<float>(y), 0};
  bool walkable = false;
  // A cell of -1 is refused without asking the walker; for other values MoveToPosition decides.
  // The destination animation plays in both cases and is told the result.
  if (newMapGenerator->mapWalkableInfoArray[x][y] != -1 && battlePlayerCtr)
    walkable = battlePlayerCtr->MoveToPosition(cell, newMapGenerator->mapWalkableInfoArray);
  newMapGenerator->PlayDestinationAnim(cell, walkable);
}

// This method and the two after it set both masks each time, so a call does not depend on the
// earlier state: here neither is up, DisableExploreInteractivity leaves the explore mask and
// DisableAllInteractivity the full mask.
void ExploreManager::EnableExploreInteractivity() {
  if (!expUICtr) return;
  expUICtr->HideExploreMask();
  expUICtr->HideFullMask();
}

void ExploreManager::DisableExploreInteractivity() {
  if (!expUICtr) return;
  expUICtr->ShowExploreMask();
  expUICtr->HideFullMask();
}

void ExploreManager::DisableAllInteractivity() {
  if (!expUICtr) return;
  expUICtr->HideExploreMask();
  expUICtr->ShowFullMask();
}

namespace {

// Gathers handles to the monsters and then the NPCs before calling f. The generator's lists may
// therefore change during the calls, and a walker that is gone by its turn is skipped.
template <class F>
void ForEachWalker(NewMapGenerator* gen, F f) {
  if (!gen) return;
  std::vector<engine::Handle<MapWalkableEvent>> walkers;
  for (auto& m : gen->allMonstersInMap) walkers.emplace_back(m.Get());
  for (auto& n : gen->allNPCsInMap) walkers.emplace_back(n.Get());
  for (auto& w : walkers)
    if (w) f(w.Get());
}

}  // namespace

void ExploreManager::MapWalkableEventsStopAction() {
  ForEachWalker(newMapGenerator.Get(), [](MapWalkableEvent* w) { w->StopMoveAtEndOfCurrentMove(); });
}

void ExploreManager::MapWalkableEventsStartAction() {
  // Walkers stay stopped while an event holds the player, so a caller that ends an event releases
  // the player first, as the riddle callback in Door does.
  if (battlePlayerCtr && battlePlayerCtr->isInEvent) return;
  ForEachWalker(newMapGenerator.Get(), [](MapWalkableEvent* w) { w->StartMove(); });
}

void ExploreManager::MapWalkableEventsStopActionImmidiately() {
  ForEachWalker(newMapGenerator.Get(), [](MapWalkableEvent* w) { w->StopMoveImmidiately(); });
}

void ExploreManager::ObtainReward(const std::shared_ptr<Item>& reward) {
  Player* player = Player::mainPlayer();
  if (!player || !reward) return;
  // The item is added before the HUD test, so the reward is kept even when there is no HUD to show
  // it. The bottom bar is refreshed afterwards and can take the new item into account.
  player->AddItem(reward, -1);
  if (!expUICtr) return;
  if (expUICtr->simpleItemDetail) expUICtr->simpleItemDetail->SetupSimpleItemDetail(*reward);
  expUICtr->UpdateBottomBar();
}

// Shows a hint and changes no floor.
void ExploreManager::EnterLastLevel() {
  if (expUICtr) expUICtr->SetUpSingleTextTintHUD("这里好像已经被封印了...");
}

void ExploreManager::ResetMapWalkableInfo(engine::Vector3 position, int walkaleInfo) {
  if (!newMapGenerator) return;
  // The cast cuts off the fraction where a tap rounds: (4.9, 2) writes cell (4, 2), so pass whole
  // cell coordinates. A position off the map is ignored. The next tap sees the new value, since
  // UserClickAt reads the same array.
  const int x = static_cast<int>(position.x), y = static_cast<int>(position.y);
  if (newMapGenerator->IsInMap(x, y)) newMapGenerator->mapWalkableInfoArray[x][y] = walkaleInfo;
}

void ExploreManager::Reflect(engine::FieldVisitor& f) {
  // The player and HUD handles are not listed, as FindPlayerAndHud looks them up at run time.
  f("newMapGenerator", newMapGenerator);
  f("exploreSceneReady", exploreSceneReady);
}

}  // namespace Quillmere
