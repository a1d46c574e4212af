/*
 * Shows a won item on the map and brings it into the bag, at once or after a wait. A setup first
 * resets the pooled object through ShowAt; then the item is either handed over and its icon flown
 * to the avatar, or Wait parks it on its cell with a bobbing icon. A later entry with room in the
 * bag finishes the wait: it gives the item, clears the record and the walk code, and starts the
 * same flight without the hop. The end of the flight returns the object to its pool. Floor index
 * and cell identify the waiting item in the record, so both stay fixed from setup on.
 */
#include "explore/RewardInMap.h"

#include "engine/core/Engine.h"
#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "explore/ExploreManager.h"
#include "explore/NewMapGenerator.h"
#include "explore_ui/ExploreUICotroller.h"
#include "explore_ui/NPCViewController.h"
#include "foundation/TintHUD.h"
#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "foundation/InstancePool.h"
#include "foundation/Rounding.h"
#include "model/Item.h"
#include "model/MapEventsRecord.h"
#include "model/Player.h"

namespace Quillmere {

namespace {

// A missing player counts as a full bag, so the item waits on the floor instead of being handed to
// nobody.
bool BagFullFor(const std::shared_ptr<Item>& item) {
  Player* player = Player::mainPlayer();
  return !player || player->CheckBagFull(item);
}

// The character screen is loaded for the whole of exploration; it shows while its canvas
// is on. Null when it does not show.
NPCViewController* NpcScreenShowing() {
  engine::GameObject* go = engine::Find("NPCCanvas");
  auto* canvas = go ? go->GetComponent<engine::Canvas>() : nullptr;
  return canvas && canvas->enabled() ? go->GetComponent<NPCViewController>() : nullptr;
}

GameDataCenter* Catalogue() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameDataCenter.get() : nullptr;
}

constexpr float kHopSpeed = 0.5f, kHopUp = 0.5f, kHopEnd = 1;
constexpr float kBobSpeed = 0.3f, kBobUp = 1, kBobEnd = 2;

}  // namespace

// The common start of both setups. The object may be reused, so an old bob is stopped before the
// new item, pool, cell and floor index are taken over.
void RewardInMap::ShowAt(const std::shared_ptr<Item>& item, engine::Vector3 rewardPosition, InstancePool* pool) {
  StopWaiting();
  reward = item;
  rewardPool = pool;
  transform()->SetPosition(rewardPosition);
  // The drop position may lie between cells; 3.9 and 7.2 give cell 4, 7, which the walk code and
  // the record use.
  cell_ = {static_cast<float>(RoundToInt(rewardPosition.x)), static_cast<float>(RoundToInt(rewardPosition.y))};
  Player* player = Player::mainPlayer();
  mapIndex_ = player ? player->GetMapIndex() : -1;
  if (sr) {
    GameDataCenter* data = Catalogue();
    if (reward && data) sr->sprite = data->GetGameItemSprite(*reward);
    sr->transform()->SetLocalPosition({0, 0.5f, 0});
    sr->sortingOrder = -RoundToInt(rewardPosition.y);
  }
  gameObject()->SetActive(true);
}

void RewardInMap::SetUpRewardInMap(std::shared_ptr<Item> item, engine::Vector3 rewardPosition, InstancePool* pool) {
  ShowAt(item, rewardPosition, pool);
  if (!reward) {
    AddToPool(rewardPool.Get());
    return;
  }
  // The check comes before the item is handed over: once the bag holds it, the same question could
  // get another answer.
  if (BagFullFor(reward)) {
    NPCViewController* npcScreen = NpcScreenShowing();
    if (npcScreen && npcScreen->tintHUD) npcScreen->tintHUD->SetUpSingleTextTintHUD(kBagFullTint);
    else Toast(kBagFullTint);
    Wait(true);
    return;
  }
  // On the character screen its own code adds the item.
  if (!NpcScreenShowing())
    if (ExploreManager* em = Driver()) em->ObtainReward(reward);
  // The item is settled by now and only the icon is still on its way, so the collider must not
  // bring about another contact.
  if (bc2d) bc2d->SetEnabled(false);
  RewardFlyToPlayer(nullptr, true);
}

void RewardInMap::SetUpWaitingReward(std::shared_ptr<Item> item, engine::Vector3 rewardPosition, InstancePool* pool) {
  ShowAt(item, rewardPosition, pool);
  if (!reward) {
    AddToPool(rewardPool.Get());
    return;
  }
  // This item comes out of the record, so it is not added there again.
  Wait(false);
}

// Parks the item on its cell until EnterMapEvent picks it up. Pass true for record only for a
// newly won item; one restored from the record passes false.
void RewardInMap::Wait(bool record) {
  waiting_ = true;
  if (bc2d) bc2d->SetEnabled(true);
  engine::StopRoutine(floatRoutine_);
  floatRoutine_ = engine::StartRoutine(this, RewardFloat());
  if (NewMapGenerator* builder = Builder()) builder->SetWalkCode({cell_.x, cell_.y, 0}, 2);
  GameDataCenter* data = Catalogue();
  if (record && data && reward) MapEventsRecord::AddWaitingReward(data->mapEventsRecords(), mapIndex_, cell_, *reward);
}

// Ends the bob and puts the icon back at its resting height. The walk code and the record are left
// alone: a pickup clears them itself, while a waiting item that is merely pooled keeps its record
// and can be shown again.
void RewardInMap::StopWaiting() {
  engine::StopRoutine(floatRoutine_);
  waiting_ = false;
  if (sr) sr->transform()->SetLocalPosition({0, 0.5f, 0});
}

void RewardInMap::EnterMapEvent(BattlePlayerController* bp) {
  if (!waiting_ || !reward) {
    ReleasePlayer(bp);
    return;
  }
  if (BagFullFor(reward)) {
    Toast(kBagFullTint);
    ReleasePlayer(bp);
    return;
  }
  // The handover, the record and the walk code are all settled before the flight starts, so the
  // outcome does not depend on the animation reaching its end. The record entry is looked up with
  // the same floor index, cell and item it was added with.
  if (ExploreManager* em = Driver()) em->ObtainReward(reward);
  if (GameDataCenter* data = Catalogue())
    MapEventsRecord::RemoveWaitingReward(data->mapEventsRecords(), mapIndex_, cell_, *reward);
  if (NewMapGenerator* builder = Builder()) builder->SetWalkCode({cell_.x, cell_.y, 0}, 1);
  StopWaiting();
  if (bc2d) bc2d->SetEnabled(false);
  RewardFlyToPlayer(nullptr, false);
  ReleasePlayer(bp);
}

// Give the item to the player before calling this: the end of the flight pools the object, which
// clears reward. The caller's callback runs first and may remove this object, hence the handle
// test after it.
void RewardInMap::RewardFlyToPlayer(CallBack cb, bool needFloat) {
  engine::Handle<RewardInMap> self(this);
  engine::StartRoutine(this, FlyToPlayer([self, cb] {
                         if (cb) cb();
                         if (!self) return;
                         self->AddToPool(self->rewardPool.Get());
                         if (ExploreManager* em = Driver(); em && em->expUICtr) em->expUICtr->UpdateBottomBar();
                       },
                       needFloat));
}

// The avatar is looked up under the player once and kept; the search runs again when the handle is
// empty. Null while there is no player or no avatar.
engine::Transform* RewardInMap::battlePlayerTrans() {
  if (!mBattlePlayerTrans)
    if (Player* player = Player::mainPlayer())
      if (engine::GameObject* avatar = player->gameObject()->FindChild("BattlePlayer")) mBattlePlayerTrans = avatar->transform();
  return mBattlePlayerTrans.Get();
}

// With the hop: 0.25 up and back within 1 s, once game time runs at normal speed; then a
// flight that reaches the avatar in at most rewardFlyDuration.
engine::Routine RewardInMap::FlyToPlayer(CallBack cb, bool needFloat) {
  engine::StopRoutine(floatRoutine_);
  if (needFloat) {
    co_await engine::WaitUntil([] { return engine::Time::timeScale() == 1; });
    for (float timer = 0; timer < kHopEnd;) {
      const float dt = engine::Time::deltaTime();
      engine::Vector3 p = transform()->position();
      transform()->SetPosition({p.x, p.y + (timer < kHopUp ? kHopSpeed : -kHopSpeed) * dt, p.z});
      timer += dt;
      co_await engine::NextFrame();
    }
  }
  engine::Handle<engine::Transform> avatar(battlePlayerTrans());
  auto distance = [&] {
    // A missing avatar counts as reached, which ends the flight and still runs the callback. This
    // also covers an avatar that goes away between two frames.
    if (!avatar) return 0.0f;
    engine::Vector3 a = transform()->position(), b = avatar->position();
    return engine::Vector2(b.x - a.x, b.y - a.y).magnitude();
  };
  float leftTime = rewardFlyDuration, passedTime = 0;
  while (distance() > 0.5f && leftTime > 0) {
    const float dt = engine::Time::deltaTime();
    engine::Vector3 a = transform()->position(), b = avatar->position();
    // Each frame covers dt / leftTime of the remaining gap, aimed at where the avatar is now. With
    // 0.5 s, frames of 0.1 s and a gap of 5, the shares are 1/5, 1/4, 1/3 and so on, which is an
    // even 1 unit per frame while the avatar stands still.
    transform()->SetPosition({a.x + (b.x - a.x) / leftTime * dt, a.y + (b.y - a.y) / leftTime * dt, 0});
    passedTime += dt;
    leftTime = rewardFlyDuration - passedTime;
    co_await engine::NextFrame();
  }
  if (cb) cb();
}

// Only the icon moves: 0.3 up and back every 2 s; the reward and its collider stay on the cell.
engine::Routine RewardInMap::RewardFloat() {
  co_await engine::WaitUntil([] { return engine::Time::timeScale() == 1; });
  for (float timer = 0;;) {
    const float dt = engine::Time::deltaTime();
    if (sr) {
      engine::Vector3 p = sr->transform()->localPosition();
      sr->transform()->SetLocalPosition({p.x, p.y + (timer < kBobUp ? kBobSpeed : -kBobSpeed) * dt, p.z});
    }
    timer += dt;
    if (timer >= kBobEnd) {
      timer = 0;
      // Frames rarely split the up and down halves evenly. At 0.3 s a frame, four steps rise and
      // three fall, leaving the icon 0.09 too high; resetting it each round keeps that from adding
      // up.
      if (sr) sr->transform()->SetLocalPosition({0, 0.5f, 0});
    }
    co_await engine::NextFrame();
  }
}

void RewardInMap::AddToPool(InstancePool* pool) {
  // Dropping the item here keeps a pooled object from holding on to it.
  StopWaiting();
  reward.reset();
  ReturnToPool(pool);
}

// Nothing to read from a tile: the two setup methods supply the item and its place.
void RewardInMap::InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) {
  (void)mapIndex;
  (void)attachedInfo;
}

// No choice belongs to a reward; the pickup is done in EnterMapEvent.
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
