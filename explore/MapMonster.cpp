#include "explore/MapMonster.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "explore/ExploreManager.h"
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

void MapMonster::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  oriPos = attachedInfo.position;
  PlaceOnTile(attachedInfo);
  SetUpWalkerAt({attachedInfo.position.x, attachedInfo.position.y, 0}, 5);
  canMove = MapEventProperties::Bool(attachedInfo, "canMove", false);
  pairEventPos = MapEventProperties::Cell(attachedInfo, "pairEventPos", mapHeight);
  isTriggered = false;
  isReadyToFight = false;
  isInAutoWalk = false;
  isInMoving = false;
}

void MapMonster::ResetWhenDie() { StopAllMoving(); }

void MapMonster::WalkToPosition(engine::Vector3 position, CallBack cb, bool showAlertArea) {
  (void)showAlertArea;
  StepTo(position, 1, std::move(cb));
}

void MapMonster::RunToPosition(engine::Vector3 position, CallBack cb, int layerOrder) {
  engine::Handle<MapMonster> self(this);
  StepTo(position, 1, [self, cb = std::move(cb), layerOrder] {
    if (self) self->SetSortingOrder(layerOrder);
    if (cb) cb();
  });
}

void MapMonster::QuitFightAndDelayMove(int delay) {
  StopMoveImmidiately();
  isTriggered = false;
  isReadyToFight = false;
  if (bc2d) bc2d->SetEnabled(true);
  engine::StopRoutine(delayMoveCoroutine);
  delayMoveCoroutine = engine::StartRoutine(this, [](MapMonster* self, int seconds) -> engine::Routine {
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    self->StartMove();
  }(this, delay));
}

void MapMonster::DisableAllDetect() {
  if (bc2d) bc2d->SetEnabled(false);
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
    const int g = floor / 5;
    if (monster->monsterId % 2 != 0) {
      std::shared_ptr<Equipment> gold = EquipmentOfGrade(data, TenBecomesNine(g + 2));
      if (gold) gold->SetToGoldQuality();
      return gold;
    }
    return EquipmentOfGrade(data, (g + 1) * 1000);
  }
  const int r = engine::Random::Range(0, 100);
  int chance = 0;
  if (player->luckInMonsterTreasure == 1) chance = player->extraLuckInMonsterTreasure + 10;
  else if (player->luckInMonsterTreasure == 0) chance = player->extraLuckInMonsterTreasure + 5;
  if (r >= chance) return nullptr;
  if (engine::Random::Range(0, 10) >= 3)
    return RandomOfGrade<Consumables>(data.allConsumablesModels(), std::min(floor / 10, 3),
                                      [](const ConsumablesModel& m) { return m.consumablesGrade; });
  return EquipmentOfGrade(data, TenBecomesNine(floor / 5 + 1));
}

void MapMonster::Reflect(engine::FieldVisitor& f) {
  MapWalkableEvent::Reflect(f);
  f("hasReward", hasReward);
  f("mapHeight", mapHeight);
  f("mapIndex", mapIndex);
}

}  // namespace Quillmere
