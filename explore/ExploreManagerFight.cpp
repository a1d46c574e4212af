// The driver's side of a fight: its start, the win with its spoils, and the loss.
#include <algorithm>

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "engine/core/Log.h"
#include "explore/ExploreManager.h"
#include "explore/MapMonster.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "foundation/TintHUD.h"
#include "model/Item.h"
#include "model/MapEventsRecord.h"
#include "model/Monster.h"
#include "model/Player.h"

namespace Quillmere {

namespace {

// Without a game manager or a sound manager the sound is dropped and the caller goes on.
void PlaySound(const std::string& name) {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->soundManager) gm->soundManager->PlayAudioClip(name, false, -1);
}

}  // namespace

// Input is masked before the monster is looked up, so each way out must leave a fight that can go
// on or give control back. The fight itself begins later, through one of the three start methods,
// which use the controller stored here.
void ExploreManager::EnterFight(engine::Transform* monsterTrans) {
  DisableAllInteractivity();
  battleMonsterCtr = monsterTrans ? monsterTrans->GetComponent<BattleMonsterController>() : nullptr;
  // A null transform and a transform without a battle controller both end here. The release undoes
  // the mask set above; without it the player would stand with input off and no opponent.
  if (!battleMonsterCtr) {
    engine::Log::Warning("ExploreManager: a fight was asked for without a monster");
    ReleasePlayerFromFight();
    return;
  }
  // The opponent stands still for its fight, however the fight was asked for.
  if (auto* walker = monsterTrans->GetComponent<MapWalkableEvent>(); walker && (walker->isInAutoWalk || walker->isInMoving))
    walker->StopMoveImmidiately();
  battleMonsterCtr->InitMonster(monsterTrans);
  // Each side is told of the other before either starts. The player's enemy also matters outside
  // the fight: AfterSave reads it to decide whether the player is still in an event.
  if (battlePlayerCtr) {
    battlePlayerCtr->SetEnemy(battleMonsterCtr.Get());
    battleMonsterCtr->SetEnemy(battlePlayerCtr.Get());
  }
}

// Shared by the failed start and the win. Input comes back even when there is no player
// controller, because that call stands before the null check.
void ExploreManager::ReleasePlayerFromFight() {
  EnableExploreInteractivity();
  if (!battlePlayerCtr) return;
  battlePlayerCtr->isInFight = false;
  battlePlayerCtr->isInEvent = false;
  if (battlePlayerCtr->boxCollider) battlePlayerCtr->boxCollider->SetEnabled(true);
  // AfterSave sets isInEvent from this pointer, so a leftover enemy would put the player back into
  // an event after the next save.
  battlePlayerCtr->enemy = nullptr;
}

// Both sides start before either runs its before-fight callbacks, so a skill that acts on the
// opponent finds it already in the fight. The monster starts first, while the player's callbacks
// run first.
void ExploreManager::PlayerAndMonsterStartFight() {
  if (expUICtr) expUICtr->ShowFightPlane();
  if (!battlePlayerCtr || !battleMonsterCtr) return;
  battleMonsterCtr->StartFight(battlePlayerCtr.Get());
  battlePlayerCtr->StartFight(battleMonsterCtr.Get());
  battlePlayerCtr->ExcuteBeforeFightSkillCallBacks(battleMonsterCtr.Get());
  battleMonsterCtr->ExcuteBeforeFightSkillCallBacks(battlePlayerCtr.Get());
}

// Here the player alone starts and runs its before-fight callbacks; MonsterStartFight is the
// mirror case. The fight plane opens even when one of the controllers is gone.
void ExploreManager::PlayerStartFight() {
  if (expUICtr) expUICtr->ShowFightPlane();
  if (!battlePlayerCtr || !battleMonsterCtr) return;
  battlePlayerCtr->StartFight(battleMonsterCtr.Get());
  battlePlayerCtr->ExcuteBeforeFightSkillCallBacks(battleMonsterCtr.Get());
}

// The monster alone starts, with the player passed as its target; the player's StartFight is not
// called from here.
void ExploreManager::MonsterStartFight() {
  if (expUICtr) expUICtr->ShowFightPlane();
  if (!battlePlayerCtr || !battleMonsterCtr) return;
  battleMonsterCtr->StartFight(battlePlayerCtr.Get());
  battleMonsterCtr->ExcuteBeforeFightSkillCallBacks(battlePlayerCtr.Get());
}

// Both end callbacks run before either side is cleared. Clearing the player first would let the
// monster's end callback meet an opponent whose effect states are already gone. When either
// controller is missing, neither side is called or cleared.
void ExploreManager::FightEndCallBacks() {
  if (!battlePlayerCtr || !battleMonsterCtr) return;
  battlePlayerCtr->ExcuteFightEndCallBacks(battleMonsterCtr.Get());
  battleMonsterCtr->ExcuteFightEndCallBacks(battlePlayerCtr.Get());
  battlePlayerCtr->ClearAllEffectStatesAndSkillCallBacks();
  battleMonsterCtr->ClearAllEffectStatesAndSkillCallBacks();
}

// The order carries the result: end callbacks, then skill changes removed, then spoils paid, then
// the level check. An empty array or a null first entry leaves everything untouched, and further
// entries are not read.
void ExploreManager::BattlePlayerWin(const std::vector<engine::Transform*>& monsterTransArray) {
  if (monsterTransArray.empty() || !monsterTransArray[0]) return;
  Player* player = Player::mainPlayer();
  if (player) ++player->totaldefeatMonsterCount;
  for (BattleAgentController* c : {static_cast<BattleAgentController*>(battlePlayerCtr.Get()),
                                   static_cast<BattleAgentController*>(battleMonsterCtr.Get())})
    if (c) c->SetRoleAnimTimeScale(1);
  engine::Transform* trans = monsterTransArray[0];
  // The beaten monster becomes the current one, so the end callbacks and the property reset below
  // reach it. A transform without a controller keeps the monster stored by EnterFight.
  if (auto* ctr = trans->GetComponent<BattleMonsterController>()) battleMonsterCtr = ctr;
  Monster* monster = trans->GetComponent<Monster>();
  MapWalkableEvent* walker = trans->GetComponent<MapWalkableEvent>();
  FightEndCallBacks();
  if (player) {
    player->ClearPropertyChangesFromSkill();
    player->ResetBattleAgentProperties(false);
  }
  if (battleMonsterCtr && battleMonsterCtr->agent) {
    battleMonsterCtr->agent->ClearPropertyChangesFromSkill();
    battleMonsterCtr->agent->ResetBattleAgentProperties(false);
  }
  if (battlePlayerCtr) {
    battlePlayerCtr->FixPositionToStandard();
    battlePlayerCtr->ResetToWaitAfterCurrentRoleAnimEnd();
  }
  PayAndPlaceSpoils(walker, monster ? monster->rewardGold : 0, monster ? monster->rewardExperience : 0);
  // This has to follow the spoils, since the experience just won is added there and may be what
  // reaches the next level.
  const bool levelUp = player && player->LevelUpIfExperienceEnough();
  // Entries whose monster no longer exists are dropped along with the beaten one. A walker that is
  // not a MapMonster leaves the list alone.
  if (auto* mapMonster = dynamic_cast<MapMonster*>(walker); mapMonster && newMapGenerator)
    std::erase_if(newMapGenerator->allMonstersInMap,
                  [mapMonster](const engine::Handle<MapMonster>& m) { return !m || m.Get() == mapMonster; });
  // The spoils step has just turned input on, so the mask for the level-up plane must be set after
  // it. In this branch the walkers are not restarted; without a level-up they start again at once.
  if (levelUp) {
    PlayLevelUpAnim();
    DisableExploreInteractivity();
    if (expUICtr) expUICtr->ShowLevelUpPlane();
  } else {
    MapWalkableEventsStartAction();
  }
  UpdatePlayerStatusPlane();
}

// The walker's cells, the drop, the paired gear, the boss record, the player released
// and paid.
void ExploreManager::PayAndPlaceSpoils(MapWalkableEvent* walker, int rewardGold, int rewardExperience) {
  // A null walker skips this and the cast below, yet the player is still released and paid.
  if (walker) walker->RefreshWalkableInfoWhenQuit(true);
  if (auto* mapMonster = dynamic_cast<MapMonster*>(walker)) {
    const engine::Vector3 at = mapMonster->transform()->position();
    if (std::shared_ptr<Item> drop = mapMonster->GenerateRewardItem(); drop && newMapGenerator)
      newMapGenerator->SetUpRewardInMap(drop, at);
    // The position (-1, -1, -1) marks a monster with no paired event; with any other value the map
    // event at that position changes its status.
    if (mapMonster->pairEventPos != engine::Vector3{-1, -1, -1} && newMapGenerator)
      newMapGenerator->ChangeMapEventStatusAtPosition(mapMonster->pairEventPos);
    Monster* agent = mapMonster->GetComponent<Monster>();
    GameManager* gm = GameManager::Instance();
    if (agent && agent->isBoss && gm && gm->gameDataCenter)
      MapEventsRecord::AddEventTriggeredRecord(gm->gameDataCenter->mapEventsRecords(), mapMonster->mapIndex,
                                               mapMonster->oriPos);
  }
  // Released before the check for a player model, so a missing model costs the reward but not the
  // control.
  ReleasePlayerFromFight();
  Player* player = Player::mainPlayer();
  if (!player) return;
  // The bonus is added once and the same sum is banked and shown: a reward of 30 with an extra of
  // 5 adds 35 and displays 35. A monster worth 0 still yields the extra.
  const int gold = rewardGold + player->extraGold();
  player->totalGold += gold;
  PlaySound(CommonData::goldAudioName);
  if (expUICtr && expUICtr->hintHUD) expUICtr->hintHUD->SetUpGoldTintHUD(gold);
  player->experience += rewardExperience + player->extraExperience();
}

void ExploreManager::PlayLevelUpAnim() {
  if (battlePlayerCtr) battlePlayerCtr->SetEffectAnim(CommonData::levelUpEffectName, nullptr, 1, 0, false);
  PlaySound(CommonData::levelUpAudioName);
}

// In contrast to the win, this path pays nothing and does not release the player; it closes the
// fight plane and leaves the next step to the buy-life query. The end callbacks still need both
// controllers, so they run before the monster returns to waiting.
void ExploreManager::BattlePlayerLose() {
  Player* player = Player::mainPlayer();
  if (player) player->ClearPropertyChangesFromSkill();
  if (battleMonsterCtr && battleMonsterCtr->agent) {
    battleMonsterCtr->agent->ClearPropertyChangesFromSkill();
    battleMonsterCtr->agent->ResetBattleAgentProperties(false);
  }
  for (BattleAgentController* c : {static_cast<BattleAgentController*>(battlePlayerCtr.Get()),
                                   static_cast<BattleAgentController*>(battleMonsterCtr.Get())})
    if (c) c->SetRoleAnimTimeScale(1);
  FightEndCallBacks();
  if (battleMonsterCtr) battleMonsterCtr->ResetToWaitAfterCurrentRoleAnimEnd();
  if (expUICtr) {
    expUICtr->QuitFight();
    expUICtr->ShowBuyLifeQueryHUD();
  }
}

void ExploreManager::UpdatePlayerStatusPlane() {
  if (battlePlayerCtr) battlePlayerCtr->UpdateStatusPlane();
}

}  // namespace Quillmere
