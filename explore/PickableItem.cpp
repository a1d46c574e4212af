/*
 * Places an item on the floor that bobs up and down until the player takes it. Setup picks one id
 * from the tile's drop list, shows its sprite and starts the endless movement. Entering it either
 * opens the word choice or succeeds at once; success frees the cell, hands the item to the builder
 * as a reward, records the event for good and returns the object to the pool. The movement has to
 * be stopped before the object is reused.
 */
#include "explore/PickableItem.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenShortcuts.h"
#include "explore/ExploreManager.h"
#include "explore/MapEventProperties.h"
#include "explore/NewMapGenerator.h"
#include "foundation/InstancePool.h"
#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "foundation/Rounding.h"
#include "model/Item.h"

namespace Quillmere {

namespace {

// The ids of a "dropID" joined by "_"; pieces that are no whole number are logged and left out.
std::vector<int> DropIds(const MapAttachedInfoTile& tile) {
  std::vector<int> ids;
  const std::string text = MapEventProperties::Text(tile, "dropID").value_or("");
  size_t from = 0;
  // The test is <= so that an empty last piece is seen too: "12_7" gives 12 and 7, while "12_"
  // gives 12 and a logged empty piece. A piece must be a number to its very end, so "12a" is
  // refused.
  while (from <= text.size()) {
    size_t to = text.find('_', from);
    if (to == std::string::npos) to = text.size();
    const std::string piece = text.substr(from, to - from);
    int id = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    if (ec == std::errc() && end == piece.data() + piece.size() && !piece.empty()) ids.push_back(id);
    else if (!text.empty())
      engine::Log::Warning("level file: \"item\" at (" + std::to_string(tile.position.x) + ", " +
                           std::to_string(tile.position.y) + "): dropID piece \"" + piece + "\" is no item id");
    from = to + 1;
  }
  return ids;
}

}  // namespace

void PickableItem::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  PlaceOnTile(attachedInfo);
  std::vector<int> ids = DropIds(attachedInfo);
  // Each listed id has an equal chance, so repeating one raises its odds: in "12_12_7", 12 comes
  // up two times in three.
  item = ids.empty() ? nullptr : Item::NewItemWith(ids[engine::Random::Range(0, static_cast<int>(ids.size()))], 1);
  if (!item)
    engine::Log::Warning("level file: \"item\" at (" + std::to_string(attachedInfo.position.x) + ", " +
                         std::to_string(attachedInfo.position.y) + ") gives no item");
  if (itemTrans) {
    auto* icon = itemTrans->gameObject()->GetComponent<engine::SpriteRenderer>();
    GameManager* gm = GameManager::Instance();
    if (icon) {
      icon->sprite = item && gm && gm->gameDataCenter ? gm->gameDataCenter->GetGameItemSprite(*item) : nullptr;
      icon->sortingOrder = -RoundToInt(attachedInfo.position.y);
    }
    // Read as the resting height. This holds for a reused object because StopFloating put the icon
    // back before it went to the pool.
    oriIconPosY = itemTrans->localPosition().y;
  }
  oriPosX = transform()->position().x;
  oriPosY = transform()->position().y;
  StopFloating();
  if (itemTrans) {
    floatingSequence = engine::Sequence();
    floatingSequence->Append(engine::DoLocalMoveY(itemTrans.Get(), oriIconPosY + floatingDistance, floatingInterval))
        ->Append(engine::DoLocalMoveY(itemTrans.Get(), oriIconPosY, floatingInterval))
        ->SetLoops(-1);
  }
  CheckIsWordTriggeredAndShow();
}

void PickableItem::EnterMapEvent(BattlePlayerController* bp) {
  ExploreManager* em = Driver();
  if (isWordTriggered() && em) em->ShowWordsChoosePlane(wordsArray, std::nullopt);
  else MapEventTriggered(true, bp);
}

void PickableItem::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  // Comes before the success test, so the player is released after a failure too, with the item
  // left in place.
  ReleasePlayer(bp);
  if (!isSuccess) return;
  const engine::Vector3 at{static_cast<float>(RoundToInt(oriPosX)), static_cast<float>(RoundToInt(oriPosY)), 0};
  NewMapGenerator* builder = Builder();
  if (builder) {
    builder->SetWalkCode(at, 1);
    if (item) builder->SetUpRewardInMap(item, at);
  }
  // This entry makes PlaceEvent skip the tile on later builds. AddToPool comes last, as it clears
  // item, which the reward needs.
  RecordPermanently(mapIndex, {at.x, at.y});
  AddToPool(builder ? builder->mapEventsPool.Get() : nullptr);
}

void PickableItem::StopFloating() {
  // The movement is ended first, so it cannot shift the icon again after the height is restored.
  if (floatingSequence) floatingSequence->Kill(false);
  floatingSequence = nullptr;
  if (itemTrans) {
    engine::Vector3 p = itemTrans->localPosition();
    itemTrans->SetLocalPosition({p.x, oriIconPosY, p.z});
  }
}

void PickableItem::AddToPool(InstancePool* pool) {
  StopFloating();
  item.reset();
  ReturnToPool(pool);
}

void PickableItem::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("floatingInterval", floatingInterval);
  f("floatingDistance", floatingDistance);
  f("itemTrans", itemTrans);
  f("mapIndex", mapIndex);
}

}  // namespace Quillmere
