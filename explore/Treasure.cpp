/*
 * Places pots, buckets and boxes on a map, picks the reward of each at that moment, and turns one
 * into a drop when it is opened. Entering one either triggers it at once or first hands over to a
 * word choice. Triggering frees the cell, records the visit and plays the sound, and the sound's
 * callback drops the reward and returns the object to the pool. TreasureBox runs through the same
 * path and changes only how the reward is chosen, which sound plays and whether the opening is
 * recorded permanently.
 */
#include "explore/Treasure.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "explore/ExploreManager.h"
#include "explore/MapEventProperties.h"
#include "explore/NewMapGenerator.h"
#include "foundation/InstancePool.h"
#include "explore/TreasureBox.h"
#include "foundation/CommonData.h"
#include "foundation/Rounding.h"
#include "model/Equipment.h"
#include "model/Item.h"
#include "model/Player.h"
#include "model/VyrGameLevelData.h"

namespace Quillmere {

namespace {

// One unit of a random id of the list; null (logged) when the list is empty.
std::shared_ptr<Item> OneOf(const std::vector<int>& ids, const char* what) {
  // A missing level ends up here too, since the callers then pass an empty list.
  if (ids.empty()) {
    engine::Log::Warning(std::string("level data: the floor's ") + what + " list is empty; it holds no item");
    return nullptr;
  }
  // The upper bound is exclusive: three ids give an index of 0, 1 or 2.
  return Item::NewItemWith(ids[engine::Random::Range(0, static_cast<int>(ids.size()))], 1);
}

}  // namespace

void Treasure::ShowOnTile(const MapAttachedInfoTile& attachedInfo) {
  PlaceOnTile(attachedInfo);
  if (mapItemRenderer) mapItemRenderer->SetEnabled(true);
  CheckIsWordTriggeredAndShow();
}

void Treasure::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  const VyrGameLevelData* level = CurrentLevelData();
  static const std::vector<int> kNone;
  rewardItem = treasureType == TreasureType::Bucket ? OneOf(level ? level->itemIdsInBucket : kNone, "bucket")
                                                    : OneOf(level ? level->itemIdsInPot : kNone, "pot");
  ShowOnTile(attachedInfo);
}

// Without a word choice, or with no driver to show one, the event counts as a success at once, so
// the object still opens.
void Treasure::EnterMapEvent(BattlePlayerController* bp) {
  ExploreManager* em = Driver();
  if (!isWordTriggered() || !em) {
    MapEventTriggered(true, bp);
    return;
  }
  em->currentEnteredMapEvent = this;
  em->ShowWordsChoosePlane(wordsArray, std::nullopt);
}

// A wrong answer costs only the reward: the cell still becomes walkable, the visit is still
// recorded and the object still goes back to the pool.
void Treasure::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  ReleasePlayer(bp);
  if (bc2d) bc2d->SetEnabled(false);
  const engine::Vector2 cell = OwnCell();
  if (NewMapGenerator* builder = Builder()) builder->SetWalkCode({cell.x, cell.y, 0}, 1);
  RecordForThisVisit(mapIndex, cell);
  if (!isSuccess) engine::Log::Info("wrong answer");
  // The callback holds a handle instead of a raw pointer, so it does nothing if the object is gone
  // by the time it runs.
  engine::Handle<Treasure> self(this);
  PlayAnimAndAudio([self, isSuccess, cell] {
    if (!self) return;
    if (self->mapItemRenderer) self->mapItemRenderer->SetEnabled(false);
    if (self->tmPro) self->tmPro->SetEnabled(false);
    NewMapGenerator* builder = Builder();
    if (isSuccess && self->rewardItem && builder) builder->SetUpRewardInMap(self->rewardItem, {cell.x, cell.y, 0});
    // The item is let go before pooling, so a reused object does not carry the old reward.
    self->rewardItem.reset();
    self->AddToPool(builder ? builder->mapEventsPool.Get() : nullptr);
  });
}

void Treasure::PlayAnimAndAudio(CallBack cb) {
  PlayAudio(treasureType == TreasureType::Bucket ? CommonData::bucketAudioName : CommonData::potAudioName);
  if (cb) cb();
}

void Treasure::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("treasureType", treasureType);
  f("mapIndex", mapIndex);
}

// With luck 0 and no extra luck the limits are 65 and 95: 0 to 64 is Gray, 65 to 94 Blue, 95 to 99
// Gold. An extraLuck of 5 lowers both limits, to 60 and 90, so Blue keeps its 30 rolls while Gold
// grows from 5 to 10.
EquipmentQuality TreasureBox::QualityOfRoll(int r, int luck, int extraLuck) {
  int gray = 0, blue = 0;
  if (luck == 0) gray = 65 - extraLuck, blue = 95 - extraLuck;
  else if (luck == 1) gray = 60 - extraLuck, blue = 90 - extraLuck;
  if (r < gray) return EquipmentQuality::Gray;
  if (r < blue) return EquipmentQuality::Blue;
  return EquipmentQuality::Gold;
}

void TreasureBox::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  // Placing comes first because the permanent record below is looked up by the object's own cell.
  PlaceOnTile(attachedInfo);
  isGoldTreasureBox = MapEventProperties::Text(attachedInfo, "type").value_or("") == "1";
  treasureType = isGoldTreasureBox ? TreasureType::GoldTreasureBox : TreasureType::NormalTreasureBox;
  if (mapItemRenderer) {
    const auto& sprite = isGoldTreasureBox ? specialTbSprite : normalTbSprite;
    if (sprite) mapItemRenderer->sprite = sprite;
  }
  if (isGoldTreasureBox && IsRecordedPermanently(mapIndex, OwnCell())) {
    // Opened on an earlier visit: gone, and its cell is floor.
    NewMapGenerator* builder = Builder();
    if (builder) builder->SetWalkCode({OwnCell().x, OwnCell().y, 0}, 1);
    AddToPool(builder ? builder->mapEventsPool.Get() : nullptr);
    return;
  }
  const VyrGameLevelData* level = CurrentLevelData();
  // A "dropID" takes precedence over the floor's list, and a negative one leaves the box without a
  // reward instead of falling back to that list.
  if (MapEventProperties::Text(attachedInfo, "dropID")) {
    const int id = MapEventProperties::Int(attachedInfo, "dropID", -1);
    rewardItem = id >= 0 ? Item::NewItemWith(id, 1) : nullptr;
  } else {
    static const std::vector<int> kNone;
    rewardItem = OneOf(level ? level->itemIdsInNormalTreasureBox : kNone, "normal box");
  }
  // The cast yields null for a missing reward or one that is not equipment, and such a reward
  // skips the quality step.
  if (auto piece = std::dynamic_pointer_cast<Equipment>(rewardItem)) {
    if (isGoldTreasureBox) {
      piece->ResetPropertiesByQuality(EquipmentQuality::Gold);
    } else {
      Player* player = Player::mainPlayer();
      const int r = engine::Random::Range(0, 100);
      piece->ResetPropertiesByQuality(
          QualityOfRoll(r, player ? player->luckInOpenTreasure : 0, player ? player->extraLuckInOpenTreasure : 0));
    }
  }
  ShowOnTile(attachedInfo);
}

// The permanent record is written before the answer is looked at, so a gold box is used up by a
// wrong answer as well.
void TreasureBox::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  if (isGoldTreasureBox) RecordPermanently(mapIndex, OwnCell());
  Treasure::MapEventTriggered(isSuccess, bp);
}

void TreasureBox::PlayAnimAndAudio(CallBack cb) {
  PlayAudio(CommonData::treasureBoxAudioName);
  if (cb) cb();
}

void TreasureBox::Reflect(engine::FieldVisitor& f) {
  Treasure::Reflect(f);
  f("isGoldTreasureBox", isGoldTreasureBox);
  f("normalTbSprite", normalTbSprite);
  f("specialTbSprite", specialTbSprite);
}

}  // namespace Quillmere
