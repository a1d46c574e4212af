#include "explore/RewardInMap.h"

#include "explore/ExploreManager.h"
#include "explore/NewMapGenerator.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/GameManager.h"
#include "foundation/InstancePool.h"
#include "foundation/Rounding.h"
#include "model/Item.h"
#include "model/Player.h"

namespace Quillmere {

namespace {

bool BagFullFor(const std::shared_ptr<Item>& item) {
  Player* player = Player::mainPlayer();
  return !player || player->CheckBagFull(item);
}

void ToastBagFull() {
  ExploreManager* em = ExploreManager::Instance();
  if (em && em->expUICtr) em->expUICtr->SetUpSingleTextTintHUD("背包已满");
}

}  // namespace

void RewardInMap::SetUpRewardInMap(std::shared_ptr<Item> item, engine::Vector3 rewardPosition, InstancePool* pool) {
  reward = std::move(item);
  rewardPool = pool;
  transform()->SetPosition(rewardPosition);
  engine::SpriteRenderer* icon = sr ? sr.Get() : mapItemRenderer.Get();
  if (icon) {
    GameManager* gm = GameManager::Instance();
    if (reward && gm && gm->gameDataCenter) icon->sprite = gm->gameDataCenter->GetGameItemSprite(*reward);
    icon->sortingOrder = -RoundToInt(rewardPosition.y);
  }
  if (!reward) {
    AddToPool(rewardPool.Get());
    return;
  }
  if (!BagFullFor(reward)) {
    GiveToPlayerAndLeave();
    return;
  }
  ToastBagFull();
  if (bc2d) bc2d->SetEnabled(true);
  if (ExploreManager* em = ExploreManager::Instance(); em && em->newMapGenerator)
    em->newMapGenerator->SetWalkCode(rewardPosition, 2);
}

void RewardInMap::GiveToPlayerAndLeave() {
  if (ExploreManager* em = ExploreManager::Instance()) em->ObtainReward(reward);
  if (ExploreManager* em = ExploreManager::Instance(); em && em->newMapGenerator)
    em->newMapGenerator->SetWalkCode(transform()->position(), 1);
  reward.reset();
  AddToPool(rewardPool.Get());
}

void RewardInMap::InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) {
  (void)mapIndex;
  (void)attachedInfo;
}

void RewardInMap::EnterMapEvent(BattlePlayerController* bp) {
  if (BagFullFor(reward))
    ToastBagFull();
  else
    GiveToPlayerAndLeave();
  ReleasePlayer(bp);
}

void RewardInMap::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  (void)isSuccess;
  (void)bp;
}

void RewardInMap::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("sr", sr);
  f("rewardFlyDuration", rewardFlyDuration);
  f("rewardPool", rewardPool);
}

}  // namespace Quillmere
