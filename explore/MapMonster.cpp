/*
 * Runs a monster on the exploration floor: its setup from a tile, its facing, alert areas and
 * icon, its short speeches, its walks and runs, and the item it leaves as a reward. Setup must
 * undo everything a previous use left behind, because the object comes from a pool. Facing lives
 * in two places: the battle controller's direction selects the alert area, while boneTowards
 * decides the side of the icon and the bubble. Speech, spark and delayed moves are routines held
 * in handles, so that each can be restarted or stopped before the object is pooled.
 */
#include "explore/MapMonster.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "battle/BattleMonsterController.h"
#include "explore/ExploreManager.h"
#include "explore/MonsterAlertArea.h"
#include "foundation/CommonData.h"
#include "foundation/Rounding.h"
#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "model/Consumables.h"
#include "model/ConsumablesModel.h"
#include "model/Equipment.h"
#include "model/EquipmentModel.h"
#include "model/Monster.h"
#include "model/Player.h"
#include "explore/MapEventProperties.h"
#include "foundation/InstancePool.h"
#include "model/Item.h"

namespace Quillmere {

void MapMonster::Awake() {
  MapWalkableEvent::Awake();
  if (alertTint) {
    // The resting offsets are read once, before any mirroring, so that PlaceIconAndBubble works
    // from the unmirrored values each time.
    const engine::Vector3 icon = alertTint->transform()->localPosition();
    alertIconOffsetX = icon.x, alertIconOffsetY = icon.y;
  }
  if (monsterSayContainer) {
    const engine::Vector3 bubble = monsterSayContainer->transform()->localPosition();
    // The stored x carries an extra 1000 that PlaceIconAndBubble takes off again: a bubble at 0.5
    // is stored as 1000.5 and placed at 0.5 or -0.5. Change both places together.
    monsterSayContainerOffsetX = bubble.x + 1000, monsterSayContainerOffsetY = bubble.y;
  }
}

void MapMonster::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  oriPos = attachedInfo.position;
  if (monsterSayContainer) monsterSayContainer->SetEnabled(false);
  if (tmPro) tmPro->text.clear();
  canMove = MapEventProperties::Bool(attachedInfo, "canMove", false);
  pairEventPos = MapEventProperties::Cell(attachedInfo, "pairEventPos", mapHeight);
  gameObject()->SetActive(true);
  for (auto& area : alertAreas)
    if (area) area->InitializeAlertArea();
  HideAllAlertAreas();
  // The direction has to be chosen before ShowAlertAreaTint, which lights the area matching the
  // controller's direction. A monster that cannot move shows no area.
  RandomTowards();
  if (canMove) ShowAlertAreaTint();
  PlaceOnTile(attachedInfo);
  SetUpWalkerAt({attachedInfo.position.x, attachedInfo.position.y, 0}, 5);
  if (Agent* agent = GetComponent<Agent>()) agent->ResetBattleAgentProperties(true);
  if (BattleMonsterController* ctr = baCtr()) {
    ctr->SetAlive();
    ctr->isIdle = false;
  }
  if (bc2d) bc2d->SetEnabled(true);
  // These flags may still hold the state of the last fight or walk of a pooled monster, so they
  // are cleared on each setup.
  isReadyToFight = false;
  isTriggered = false;
  isInMoving = false;
  isInAutoWalk = false;
  HideAlertIcon();
}

void MapMonster::RandomTowards() {
  boneTowards = MyTowards::Right;
  BattleMonsterController* ctr = baCtr();
  if (!ctr) return;
  // The draw gives 0 to 3, one value per direction. Facing up or down has no side of its own, so
  // boneTowards is then asked of the controller; without a controller it stays Right.
  switch (engine::Random::Range(0, 4)) {
    case 0: ctr->TowardsRight(true), boneTowards = MyTowards::Right; break;
    case 1: ctr->TowardsLeft(true), boneTowards = MyTowards::Left; break;
    case 2: ctr->TowardsUp(true), boneTowards = ctr->GetMonsterBoneTowards(); break;
    default: ctr->TowardsDown(true), boneTowards = ctr->GetMonsterBoneTowards(); break;
  }
}

void MapMonster::AddToPool(InstancePool* pool) {
  // Routines and movement stop before the object is handed back, otherwise a pending delayed move
  // or speech could act on a pooled monster.
  StopMonsterRoutines();
  StopMoveImmidiately();
  DisableAllDetect();
  isReadyToFight = false;
  HideAllAlertAreas();
  HideAlertIcon();
  MapWalkableEvent::AddToPool(pool);
}

void MapMonster::ResetWhenDie() {
  // Does less than AddToPool: the object is not pooled here, and neither detection nor the
  // collider is switched off.
  StopMonsterRoutines();
  StopAllMoving();
  HideAllAlertAreas();
  HideAlertIcon();
}

void MapMonster::StopMonsterRoutines() {
  // The walk itself, moveCoroutine, is not among these; callers stop it separately.
  engine::StopRoutine(approachCoroutine);
  engine::StopRoutine(monsterSayCoroutine);
  engine::StopRoutine(alertSparkCoroutine);
  engine::StopRoutine(delayMoveCoroutine);
}

void MapMonster::QuitFightAndDelayMove(int delay) {
  StopMoveImmidiately();
  isInAutoWalk = false;
  isTriggered = false;
  isReadyToFight = false;
  HideAllAlertAreas();
  if (bc2d) bc2d->SetEnabled(true);
  // A second call cancels the pending delay, so only the latest one leads to StartMove.
  engine::StopRoutine(delayMoveCoroutine);
  // The lambda takes self and the delay as parameters, not captures: parameters are copied into
  // the coroutine's frame, while captures would die with the temporary lambda at the end of this
  // statement, before the wait is over.
  delayMoveCoroutine = engine::StartRoutine(this, [](MapMonster* self, int seconds) -> engine::Routine {
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    self->StartMove();
  }(this, delay));
}

// --- alert areas, icon and speech ---

void MapMonster::ShowAlertAreaTint() {
  BattleMonsterController* ctr = baCtr();
  // The numeric value of the controller's direction is the index into alertAreas, so the list must
  // keep that order. Without a controller, -1 matches no area and all are hidden.
  const int facing = ctr ? static_cast<int>(ctr->towards) : -1;
  for (int i = 0; i < static_cast<int>(alertAreas.size()); ++i) {
    if (!alertAreas[i]) continue;
    if (i == facing) alertAreas[i]->ShowAlerAreaTint();
    else alertAreas[i]->HideAlertAreaTint();
  }
}

void MapMonster::HideAllAlertAreas() {
  for (auto& area : alertAreas)
    if (area) area->HideAlertAreaTint();
}

void MapMonster::DisableAllDetect() {
  for (auto& area : alertAreas)
    if (area) area->DisableAlertDetect();
  if (bc2d) bc2d->SetEnabled(false);
}

void MapMonster::HideAlertIcon() {
  if (alertTint) alertTint->SetEnabled(false);
}

// The icon and the bubble mirror to the side the drawing faces.
void MapMonster::PlaceIconAndBubble() {
  // Any other value leaves the icon and the bubble on the side they had last.
  if (boneTowards != MyTowards::Left && boneTowards != MyTowards::Right) return;
  const float side = boneTowards == MyTowards::Left ? -1.f : 1.f;
  if (alertTint) alertTint->transform()->SetLocalPosition({side * alertIconOffsetX, alertIconOffsetY, 0});
  if (monsterSayContainer)
    monsterSayContainer->transform()->SetLocalPosition(
        {side * (monsterSayContainerOffsetX - 1000), monsterSayContainerOffsetY, 0});
}

void MapMonster::AlertTintSpark() {
  PlaceIconAndBubble();
  if (!alertTint) return;
  alertTint->SetEnabled(true);
  // An older spark still running would hide the icon at its own end, cutting the new one short.
  engine::StopRoutine(alertSparkCoroutine);
  alertSparkCoroutine = engine::StartRoutine(this, AlertSpark());
}

engine::Routine MapMonster::AlertSpark() {
  co_await engine::WaitForSeconds(0.1f);
  if (alertTint->armatureData) {
    alertTint->Play("default", 1);
    // The wait also ends when the icon is gone or its animation was stopped, so the routine cannot
    // hang on an animation that never completes.
    co_await engine::WaitUntil([this] { return !alertTint || alertTint->isCompleted() || !alertTint->isPlaying(); });
  }
  HideAlertIcon();
}

void MapMonster::ShowMonsterSay(const std::string& say) {
  if (!monsterSayContainer) return;
  PlaceIconAndBubble();
  monsterSayContainer->SetEnabled(true);
  if (tmPro) {
    tmPro->SetEnabled(true);
    tmPro->text = say;
  }
  // Restarting the routine gives a new speech its full two seconds; the older timer would clear it
  // early.
  engine::StopRoutine(monsterSayCoroutine);
  monsterSayCoroutine = engine::StartRoutine(this, HideSayLater());
}

engine::Routine MapMonster::HideSayLater() {
  co_await engine::WaitForSeconds(2);
  if (monsterSayContainer) monsterSayContainer->SetEnabled(false);
  if (tmPro) tmPro->text.clear();
}

std::string MapMonster::GetMonsterSay() {
  // A monster without words says nothing, not even its own lines.
  if (wordsArray.empty()) return "";
  const int a = engine::Random::Range(0, 2);
  const size_t b = static_cast<size_t>(engine::Random::Range(0, 3));
  // The index is 0 to 2, and one past the end falls back to the last word: with two words, 0 gives
  // the first and both 1 and 2 give the second. The monster's own lines have no such fallback and
  // give an empty text instead.
  if (a == 1) return b < wordsArray.size() ? wordsArray[b]->spell : wordsArray.back()->spell;
  Monster* monster = GetComponent<Monster>();
  return monster && b < monster->monsterSays.size() ? monster->monsterSays[b] : "";
}

// --- moving ---

void MapMonster::WalkToPosition(engine::Vector3 position, CallBack cb, bool showAlertArea) {
  BattleMonsterController* ctr = baCtr();
  if (ctr) ctr->PlayRoleAnim(CommonData::roleWalkAnimName, 0, nullptr);
  const engine::Vector3 here = transform()->position();
  moveOrigin = {static_cast<float>(RoundToInt(here.x)), static_cast<float>(RoundToInt(here.y)), 0};
  moveDestination = {static_cast<float>(RoundToInt(position.x)), static_cast<float>(RoundToInt(position.y)), 0};
  RefreshWalkableInfoWhenStartMove();
  if (ctr) {
    // Exact comparison of floats works here because both ends were rounded to whole cells. A
    // vertical walk turns the controller but leaves boneTowards alone, and a diagonal one changes
    // neither.
    if (moveDestination.y == moveOrigin.y) {
      const bool left = moveDestination.x < moveOrigin.x;
      left ? ctr->TowardsLeft(true) : ctr->TowardsRight(true);
      boneTowards = left ? MyTowards::Left : MyTowards::Right;
      PlaceIconAndBubble();
    } else if (moveDestination.x == moveOrigin.x) {
      moveDestination.y < moveOrigin.y ? ctr->TowardsDown(true) : ctr->TowardsUp(true);
    }
  }
  // This comes after the turn, as the lit area follows the controller's new direction.
  if (showAlertArea) ShowAlertAreaTint();
  engine::Handle<MapMonster> self(this);
  const int row = RoundToInt(position.y);
  StartMoveRoutine(position, 3, [self, cb = std::move(cb), row] {
    if (!self) return;
    if (BattleMonsterController* c = self->baCtr()) c->PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
    Monster* monster = self->GetComponent<Monster>();
    // The draw is 0 to 9, so the monster speaks after about two walks in ten; a boss never does.
    if (engine::Random::Range(0, 10) <= 1 && !(monster && monster->isBoss)) {
      if (self->tmPro) self->tmPro->alignment = engine::TextAnchor::MiddleCenter;
      self->ShowMonsterSay(self->GetMonsterSay());
    }
    if (cb) cb();
    self->SetSortingOrder(-row);
  });
}

void MapMonster::RunToPosition(engine::Vector3 position, CallBack cb, int layerOrder) {
  BattleMonsterController* ctr = baCtr();
  if (ctr) ctr->PlayRoleAnim(CommonData::roleRunAnimName, 0, nullptr);
  const engine::Vector3 here = transform()->position();
  moveOrigin = {static_cast<float>(RoundToInt(here.x)), static_cast<float>(RoundToInt(here.y)), 0};
  // A half-cell target counts as the cell it lies toward.
  const float towardX = position.x > moveOrigin.x ? position.x + 0.1f : position.x - 0.1f;
  moveDestination = {static_cast<float>(RoundToInt(towardX)), static_cast<float>(RoundToInt(position.y)), 0};
  RefreshWalkableInfoWhenStartMove();
  if (ctr) {
    // A sideways shift under 0.2 keeps the present facing.
    if (position.x >= here.x + 0.2f) ctr->TowardsRight(true);
    else if (position.x <= here.x - 0.2f) ctr->TowardsLeft(true);
  }
  engine::Handle<MapMonster> self(this);
  // An earlier move goes on; this one takes over the walker's position each frame.
  moveCoroutine = engine::StartRoutine(this, MoveTo(position, 0.8f, [self, position, cb = std::move(cb), layerOrder] {
    if (!self) return;
    // Sets the exact target, so a half-cell end is kept in the position even though
    // moveDestination holds a whole cell.
    self->transform()->SetPosition(position);
    if (BattleMonsterController* c = self->baCtr()) c->PlayRoleAnim(CommonData::roleIdleAnimName, 0, nullptr);
    if (cb) cb();
    // The drawing order is the caller's here, whereas WalkToPosition derives it from the target
    // row.
    self->SetSortingOrder(layerOrder);
  }));
}

namespace {

// One definition of the grade drawn uniformly, as a new item of count 1; none when the
// table holds no definition of that grade.
template <class Made, class Model, class GradeOf>
std::shared_ptr<Made> RandomOfGrade(const std::vector<Model>& models, int grade, GradeOf gradeOf) {
  std::vector<const Model*> fitting;
  for (const Model& m : models)
    if (gradeOf(m) == grade) fitting.push_back(&m);
  if (fitting.empty()) {
    engine::Log::Warning("MapMonster: no item definition of grade " + std::to_string(grade) + "; nothing drops");
    return nullptr;
  }
  // The upper bound of Range is exclusive, so the index stays inside the list; the early return
  // above keeps the list from being empty.
  return std::make_shared<Made>(*fitting[engine::Random::Range(0, static_cast<int>(fitting.size()))], 1);
}

std::shared_ptr<Equipment> EquipmentOfGrade(GameDataCenter& data, int grade) {
  return RandomOfGrade<Equipment>(data.allEquipmentModels(), grade,
                                  [](const EquipmentModel& m) { return m.equipmentGrade; });
}

// The equipment table has no grade 10: it drops grade 9 instead.
int TenBecomesNine(int grade) { return grade == 10 ? 9 : grade; }

}  // namespace

std::shared_ptr<Item> MapMonster::GenerateRewardItem() {
  GameManager* gm = GameManager::Instance();
  Player* player = Player::mainPlayer();
  Monster* monster = GetComponent<Monster>();
  if (!gm || !gm->gameDataCenter || !player || !monster) return nullptr;
  GameDataCenter& data = *gm->gameDataCenter;
  const int floor = player->currentLevelIndex;
  if (monster->isBoss) {
    if (!hasReward) return nullptr;
    // Integer division puts five floors in a step: floor 12 gives g 2, so an odd monsterId drops
    // grade 4 in gold quality and an even one drops grade 3000.
    const int g = floor / 5;
    if (monster->monsterId % 2 != 0) {
      std::shared_ptr<Equipment> gold = EquipmentOfGrade(data, TenBecomesNine(g + 2));
      if (gold) gold->SetToGoldQuality();
      return gold;
    }
    return EquipmentOfGrade(data, (g + 1) * 1000);
  }
  const int r = engine::Random::Range(0, 100);
  // The chance is a percentage: luck 1 with extra luck 3 gives 13, so draws 0 to 12 drop
  // something. Any luck value other than 0 or 1 leaves it at 0, and nothing drops.
  int chance = 0;
  if (player->luckInMonsterTreasure == 1) chance = player->extraLuckInMonsterTreasure + 10;
  else if (player->luckInMonsterTreasure == 0) chance = player->extraLuckInMonsterTreasure + 5;
  if (r >= chance) return nullptr;
  // Seven draws in ten give a consumable, its grade one step per ten floors and capped at 3: floor
  // 27 gives 2, floor 45 gives 3.
  if (engine::Random::Range(0, 10) >= 3)
    return RandomOfGrade<Consumables>(data.allConsumablesModels(), std::min(floor / 10, 3),
                                      [](const ConsumablesModel& m) { return m.consumablesGrade; });
  // Floor 27 gives grade 6; floor 45 gives 10, which becomes 9.
  return EquipmentOfGrade(data, TenBecomesNine(floor / 5 + 1));
}

void MapMonster::Reflect(engine::FieldVisitor& f) {
  MapWalkableEvent::Reflect(f);
  // The icon and bubble offsets are not listed; Awake reads them from the objects' local
  // positions.
  f("alertAreas", alertAreas);
  f("alertTint", alertTint);
  f("monsterSayContainer", monsterSayContainer);
  f("hasReward", hasReward);
  f("mapHeight", mapHeight);
  f("mapIndex", mapIndex);
}

}  // namespace Quillmere
