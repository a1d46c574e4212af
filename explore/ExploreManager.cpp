#include "explore/ExploreManager.h"

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "explore/MapMonster.h"
#include "explore/MapNPC.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/Rounding.h"
#include "model/Item.h"
#include "model/Monster.h"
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
  if (!battleMonsterCtr || !battlePlayerCtr) {
    engine::Log::Warning("ExploreManager: a fight was asked for without a monster");
    ReleasePlayerFromFight();
    return;
  }
  BattleMonsterController* monster = battleMonsterCtr.Get();
  BattlePlayerController* player = battlePlayerCtr.Get();
  monster->InitMonster(monsterTrans);
  player->SetEnemy(monster);
  monster->SetEnemy(player);
  player->isInEscaping = false;
  player->escapeFromFight = false;
  if (expUICtr) expUICtr->ShowFightPlane();
  engine::Log::Info("ExploreManager: a fight begins with " + monsterTrans->gameObject()->name());
  // The monster starts first, so the player strikes at once and the monster 0.3 s later.
  monster->StartFight(player);
  player->StartFight(monster);
  player->ExcuteBeforeFightSkillCallBacks(monster);
  if (battleMonsterCtr) monster->ExcuteBeforeFightSkillCallBacks(player);
}

void ExploreManager::ReleasePlayerFromFight() {
  EnableExploreInteractivity();
  if (!battlePlayerCtr) return;
  battlePlayerCtr->isInFight = false;
  battlePlayerCtr->isInEvent = false;
  if (battlePlayerCtr->boxCollider) battlePlayerCtr->boxCollider->SetEnabled(true);
  battlePlayerCtr->enemy = nullptr;
}

namespace {

// Both sides' fight-end lists (the player's first), then both lists emptied.
void EndTriggerLists(BattlePlayerController* player, BattleAgentController* monster) {
  engine::Handle<BattleAgentController> m(monster);
  if (player) player->ExcuteFightEndCallBacks(monster);
  if (m && player) m->ExcuteFightEndCallBacks(player);
  if (player) player->ClearAllEffectStatesAndSkillCallBacks();
  if (m) m->ClearAllEffectStatesAndSkillCallBacks();
}

void RebuildAfterFight(Agent* agent) {
  if (!agent) return;
  agent->ClearPropertyChangesFromSkill();
  agent->ResetBattleAgentProperties(false);
}

}  // namespace

void ExploreManager::BattlePlayerWin(const std::vector<engine::Transform*>& monsterTransArray) {
  if (monsterTransArray.empty() || !monsterTransArray[0]) return;
  engine::Transform* monsterTrans = monsterTransArray[0];
  engine::Log::Info("ExploreManager: the player won the fight against " + monsterTrans->gameObject()->name());
  auto* monsterCtr = monsterTrans->GetComponent<BattleMonsterController>();
  BattlePlayerController* player = battlePlayerCtr.Get();
  EndTriggerLists(player, monsterCtr);
  RebuildAfterFight(player ? player->agent.Get() : nullptr);
  RebuildAfterFight(monsterCtr ? monsterCtr->agent.Get() : nullptr);
  if (player) {
    player->FixPositionToStandard();
    player->ResetToWaitAfterCurrentRoleAnimEnd();
  }
  if (auto* walker = monsterTrans->GetComponent<MapWalkableEvent>()) walker->RefreshWalkableInfoWhenQuit(true);
  if (auto* monster = monsterTrans->GetComponent<MapMonster>(); monster && newMapGenerator)
    std::erase_if(newMapGenerator->allMonstersInMap,
                  [monster](const engine::Handle<MapMonster>& m) { return !m || m.Get() == monster; });
  ReleasePlayerFromFight();
  Player* hero = Player::mainPlayer();
  auto* beaten = monsterTrans->GetComponent<Monster>();
  bool levelUp = false;
  if (hero && beaten) {
    hero->totalGold += beaten->rewardGold + hero->extraGold();
    hero->experience += beaten->rewardExperience + hero->extraExperience();
    levelUp = hero->LevelUpIfExperienceEnough();
  }
  if (levelUp) {
    if (player) player->SetEffectAnim(CommonData::levelUpEffectName, nullptr, 1, 0, false);
    BattleAgentController::PlaySound(CommonData::levelUpAudioName);
    DisableExploreInteractivity();
    if (expUICtr) expUICtr->ShowLevelUpPlane();
  } else {
    MapWalkableEventsStartAction();
  }
  UpdatePlayerStatusPlane();
}

void ExploreManager::BattlePlayerLose() {
  engine::Log::Info("ExploreManager: the player lost the fight");
  BattlePlayerController* player = battlePlayerCtr.Get();
  BattleMonsterController* monster = battleMonsterCtr.Get();
  RebuildAfterFight(player ? player->agent.Get() : nullptr);
  if (monster) RebuildAfterFight(monster->agent.Get());
  if (player) player->SetRoleAnimTimeScale(1);
  if (monster) monster->SetRoleAnimTimeScale(1);
  EndTriggerLists(player, monster);
  if (monster) monster->ResetToWaitAfterCurrentRoleAnimEnd();
  if (expUICtr) {
    expUICtr->QuitFight();
    expUICtr->ShowBuyLifeQueryHUD();
  }
}

void ExploreManager::UpdatePlayerStatusPlane() {
  if (expUICtr) expUICtr->UpdatePlayerStatusBar();
}

void ExploreManager::ObtainReward(const std::shared_ptr<Item>& reward) {
  if (Player* player = Player::mainPlayer(); player && reward) player->AddItem(reward, -1);
}

void ExploreManager::Reflect(engine::FieldVisitor& f) {
  f("newMapGenerator", newMapGenerator);
  f("exploreSceneReady", exploreSceneReady);
}

}  // namespace Quillmere
