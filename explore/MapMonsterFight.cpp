// The map monster's way into a fight: noticing the player or being walked into, then the
// approach that runs it to its fight position beside the player and starts the fight.
#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"
#include "explore/MapMonster.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/Rounding.h"
#include "model/Agent.h"

namespace Quillmere {

void MapMonster::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  auto* bp = other->GetComponent<BattlePlayerController>();
  if (!bp || bp->fadeStepsLeft() > 0 || bp->isInEvent || bp->isInFight || bp->isInPosFixAfterFight) return;
  if (BattleMonsterController* ctr = baCtr(); ctr && ctr->isDead) return;
  isReadyToFight = true;
  DetectPlayer(bp);
}

void MapMonster::DetectPlayer(BattlePlayerController* bp) {
  ExploreManager* em = ExploreManager::Instance();
  if (!bp || !em || bp->fadeStepsLeft() > 0 || bp->escapeFromFight) return;
  bp->isInEvent = true;
  if (isInMoving) RefreshWalkableInfoWhenTriggeredInMoving();
  em->MapWalkableEventsStopAction();
  StopMoveImmidiately();
  bp->StopMoveAtEndOfCurrentStep(nullptr);
  em->EnterFight(transform());
  MapEventTriggered(false, bp);
}

void MapMonster::EnterMapEvent(BattlePlayerController* bp) {
  ExploreManager* em = ExploreManager::Instance();
  if (!bp || !em) return;
  if (isInMoving) RefreshWalkableInfoWhenTriggeredInMoving();
  bp->isInEvent = true;
  em->MapWalkableEventsStopAction();
  StopMoveImmidiately();
  bp->StopMoveAndWait();
  em->EnterFight(transform());
  MapEventTriggered(false, bp);
}

// The outcome flag is not read: a monster always ends in a fight.
void MapMonster::MapEventTriggered(bool, BattlePlayerController* bp) {
  if (isTriggered || !bp) return;
  bp->escapeFromFight = false;
  bp->isInEscaping = false;
  // Walked into: the player strikes first, and its first hit lets the approach go on.
  if (!isReadyToFight)
    if (ExploreManager* em = ExploreManager::Instance()) em->PlayerStartFight();
  engine::StopRoutine(approachCoroutine);
  approachCoroutine = engine::StartRoutine(this, ResetPositionAndStartFight(bp));
  isTriggered = true;
}

namespace {

engine::Vector3 At(float x, float y) { return {x, y, 0}; }

// Where the approach puts the monster and the player. The run target may be half a cell
// short of the fight position (the monster glides the rest).
struct FightPlaces {
  engine::Vector3 runTarget, monsterPos, playerPos;
  int monsterOrder = 0;
  bool shared = false;
};

}  // namespace

// A player who falls meanwhile (a trap's tick) is not fought: its death goes on alone.
engine::Routine MapMonster::ResetPositionAndStartFight(BattlePlayerController* bp) {
  engine::Handle<BattlePlayerController> player(bp);
  co_await engine::WaitUntil([this] { return isReadyToFight; });
  if (!player || player->isDead) co_return;
  AlertTintSpark();
  if (BattleMonsterController* ctr = baCtr()) ctr->PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
  const bool needResetAttack = player->NeedResetAttack();
  co_await engine::WaitForSeconds(0.4f);
  if (!player || player->isDead) co_return;
  HideAllAlertAreas();
  DisableAllDetect();

  ExploreManager* em = ExploreManager::Instance();
  NewMapGenerator* gen = em ? em->newMapGenerator.Get() : nullptr;
  if (!gen) co_return;
  const engine::Vector3 pp = player->transform()->position(), mp = transform()->position();
  const int px = RoundToInt(pp.x), py = RoundToInt(pp.y), mx = RoundToInt(mp.x), my = RoundToInt(mp.y);
  const int dX = px - mx, dY = py - my;
  const int destX = RoundToInt(moveDestination.x), destY = RoundToInt(moveDestination.y);
  auto isFree = [&](int x) { return gen->IsInMap(x, py) && gen->mapWalkableInfoArray[x][py] == 1; };
  auto isDest = [&](int x) { return destX == x && destY == py; };
  const VyrRoleAnimInfo playerAnim = player->GetCurrentRoleAnimInfo();
  const bool wait = !player->isInFight;

  FightPlaces places;
  places.playerPos = At(static_cast<float>(px), static_cast<float>(py));
  places.monsterOrder = -py;
  int sharedSide = 0;  // -1: the monster on the left of a shared cell, +1 on the right
  // Beside the player on side s (-1 left, +1 right): on the cell itself, or half a cell short.
  auto beside = [&](int s, bool halfShort) {
    const float x = static_cast<float>(px + s);
    places.runTarget = At(halfShort ? px + 0.5f * s : x, static_cast<float>(py));
    places.monsterPos = At(x, static_cast<float>(py));
  };
  if (dX >= 1 || dX <= -1) {
    const int s = dX >= 1 ? -1 : 1;
    const int x = px + s;
    s < 0 ? player->TowardsLeft(wait) : player->TowardsRight(wait);
    const bool inside = s < 0 ? x >= 0 : x <= gen->columns - 1;
    if (inside && mx == x && my == py) beside(s, false);
    else if (inside && isFree(x)) beside(s, true);
    else if (inside && isDest(x)) beside(s, false);
    else sharedSide = s;
  } else if (px + 1 <= gen->columns - 1 && (isFree(px + 1) || isDest(px + 1))) {
    player->TowardsRight(wait);
    beside(1, true);
  } else if (px - 1 >= 0 && (isFree(px - 1) || isDest(px - 1))) {
    player->TowardsLeft(wait);
    beside(-1, true);
  } else {
    player->TowardsRight(wait);
    sharedSide = 1;
  }
  if (sharedSide != 0) {
    const float s = static_cast<float>(sharedSide);
    const float lift = dY < 1 ? 0.15f : -0.15f;
    places.monsterPos = At(px + 0.25f * s, py + lift);
    places.playerPos = At(px - 0.25f * s, py - lift);
    places.runTarget = places.monsterPos;
    places.monsterOrder = dY < 1 ? -py - 1 : 1 - py;
    SetSortingOrder(places.monsterOrder);
  }

  if (needResetAttack) {
    player->ResetAttack(playerAnim);
    if (em->expUICtr) em->expUICtr->UpdateActiveSkillButtons();
  }
  player->FixPosTo(places.playerPos, nullptr);
  engine::Handle<MapMonster> self(this);
  RunToPosition(places.runTarget, [self, player, places] {
    if (!self || !player || player->isDead) return;
    BattleMonsterController* ctr = self->baCtr();
    if (!ctr || ctr->isDead) return;
    ctr->FixPosTo(places.monsterPos, nullptr);
    if (player->escapeFromFight) {
      Agent* agent = self->GetComponent<Agent>();
      self->RefreshWalkableInfoWhenQuit(agent && agent->health() <= 0);
      self->QuitFightAndDelayMove(5);
      player->escapeFromFight = false;
      return;
    }
    if (places.monsterPos.x <= player->transform()->position().x) {
      ctr->TowardsRight(true);
      self->boneTowards = MyTowards::Right;
    } else {
      ctr->TowardsLeft(true);
      self->boneTowards = MyTowards::Left;
    }
    ExploreManager* driver = ExploreManager::Instance();
    if (!driver) return;
    if (player->isInEscaping || player->isInFight) driver->MonsterStartFight();
    else driver->PlayerAndMonsterStartFight();
  }, places.monsterOrder);
}

}  // namespace Quillmere
