#include "explore/ExploreManager.h"

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "explore/MapMonster.h"
#include "explore/MapNPC.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/GameManager.h"
#include "foundation/Rounding.h"
#include "model/Item.h"
#include "model/Player.h"

namespace Quillmere {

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
  if (!battlePlayerCtr)
    if (engine::GameObject* go = engine::Find("Player/BattlePlayer")) battlePlayerCtr = go->GetComponent<BattlePlayerController>();
  if (!expUICtr)
    if (engine::GameObject* go = engine::Find("ExploreCanvas")) expUICtr = go->GetComponent<ExploreUICotroller>();
  AdoptPlayerBodies();
}

// The player object is made by the scene builder without a figure: the three body models
// come with this package and join the player's walker the first time a driver is made.
void ExploreManager::AdoptPlayerBodies() {
  if (!battlePlayerCtr || battlePlayerCtr->playerForward) return;
  engine::GameObject* bodies = gameObject()->FindChild("PlayerBodies");
  if (!bodies) return;
  engine::GameObject* walker = battlePlayerCtr->gameObject();
  auto adopt = [&](const char* name, engine::Handle<engine::GameObject>& slot) {
    engine::GameObject* body = bodies->FindChild(name);
    if (!body) return;
    body->SetParent(walker, false);
    slot = body;
  };
  adopt("PlayerForward", battlePlayerCtr->playerForward);
  adopt("PlayerBackWard", battlePlayerCtr->playerBackWard);
  adopt("PlayerSide", battlePlayerCtr->playerSide);
}

void ExploreManager::SetUpExploreView(MapSetUpFrom from) {
  exploreSceneReady = false;
  FindPlayerAndHud();
  if (GameManager* gm = GameManager::Instance(); gm && gm->gameDataCenter) gm->gameDataCenter->InitExplorePrepareGameData();
  DisableExploreInteractivity();
  if (!newMapGenerator || !newMapGenerator->SetUpMap(from)) {
    engine::Log::Error("ExploreManager: the floor could not be built");
    return;
  }
  Player* player = Player::mainPlayer();
  if (player) {
    player->ClearCollectedCharacters();
    if (battlePlayerCtr) {
      player->savePosition = battlePlayerCtr->transform()->position();
      player->saveTowards = battlePlayerCtr->towards;
    }
  }
  if (expUICtr) expUICtr->SetUpExploreCanvas();
  if (battlePlayerCtr) battlePlayerCtr->InitBattlePlayer();
  EnableExploreInteractivity();
  exploreSceneReady = true;
}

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
  if (battlePlayerCtr && battlePlayerCtr->isInEvent) return;
  ForEachWalker(newMapGenerator.Get(), [](MapWalkableEvent* w) { w->StartMove(); });
}

void ExploreManager::MapWalkableEventsStopActionImmidiately() {
  ForEachWalker(newMapGenerator.Get(), [](MapWalkableEvent* w) { w->StopMoveImmidiately(); });
}

void ExploreManager::EnterFight(engine::Transform* monsterTrans) {
  DisableAllInteractivity();
  MapWalkableEventsStopActionImmidiately();
  battleMonsterCtr = monsterTrans ? monsterTrans->GetComponent<BattleMonsterController>() : nullptr;
  if (!battleMonsterCtr) {
    engine::Log::Warning("ExploreManager: a fight was asked for without a monster");
    ReleasePlayerFromFight();
    return;
  }
  battleMonsterCtr->InitMonster(monsterTrans);
  if (battlePlayerCtr) {
    battlePlayerCtr->SetEnemy(battleMonsterCtr.Get());
    battleMonsterCtr->SetEnemy(battlePlayerCtr.Get());
  }
  engine::Log::Info("ExploreManager: a fight begins with " + monsterTrans->gameObject()->name());
}

void ExploreManager::ReleasePlayerFromFight() {
  EnableExploreInteractivity();
  if (!battlePlayerCtr) return;
  battlePlayerCtr->isInFight = false;
  battlePlayerCtr->isInEvent = false;
  if (battlePlayerCtr->boxCollider) battlePlayerCtr->boxCollider->SetEnabled(true);
  battlePlayerCtr->enemy = nullptr;
}

// The win step comes with the fights; until then the defeated walker frees its cells and
// leaves the floor's list, and the player is released.
void ExploreManager::BattlePlayerWin(const std::vector<engine::Transform*>& monsterTransArray) {
  if (monsterTransArray.empty() || !monsterTransArray[0]) return;
  engine::Log::Info("ExploreManager: the player won the fight against " + monsterTransArray[0]->gameObject()->name());
  if (auto* walker = monsterTransArray[0]->GetComponent<MapWalkableEvent>()) walker->RefreshWalkableInfoWhenQuit(true);
  if (auto* monster = monsterTransArray[0]->GetComponent<MapMonster>(); monster && newMapGenerator)
    std::erase_if(newMapGenerator->allMonstersInMap,
                  [monster](const engine::Handle<MapMonster>& m) { return !m || m.Get() == monster; });
  ReleasePlayerFromFight();
  MapWalkableEventsStartAction();
}

// The loss step and the revive query come with the fights; until then the player is released.
void ExploreManager::BattlePlayerLose() {
  engine::Log::Info("ExploreManager: the player lost the fight");
  ReleasePlayerFromFight();
}

void ExploreManager::ObtainReward(const std::shared_ptr<Item>& reward) {
  if (Player* player = Player::mainPlayer(); player && reward) player->AddItem(reward, -1);
}

void ExploreManager::Reflect(engine::FieldVisitor& f) {
  f("newMapGenerator", newMapGenerator);
  f("exploreSceneReady", exploreSceneReady);
}

}  // namespace Quillmere
