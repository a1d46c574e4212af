/*
 * Puts a review spot on its map tile and lets the player use it once per visit. Setup asks the
 * visit record whether this cell is already spent. Stepping on a fresh one queries for the quiz,
 * and the callback of that query marks the cell spent in both the look and the record.
 */
#include "words/ReviewPool.h"

#include "explore/ExploreManager.h"
#include "explore_ui/ExploreUICotroller.h"

namespace Quillmere {

void ReviewPool::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("isExausted", isExausted);
  f("normalSprite", normalSprite);
  f("exaustedSprite", exaustedSprite);
  f("blinkAnim", blinkAnim);
  f("mapIndex", mapIndex);
}

void ReviewPool::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  PlaceOnTile(attachedInfo);
  ShowState(IsRecordedForThisVisit(mapIndex, OwnCell()));
}

void ReviewPool::ShowState(bool exausted) {
  isExausted = exausted;
  if (mapItemRenderer) {
    const auto& sprite = exausted ? exaustedSprite : normalSprite;
    if (sprite) mapItemRenderer->sprite = sprite;
  }
  if (blinkAnim) blinkAnim->SetActive(!exausted);
}

void ReviewPool::EnterMapEvent(BattlePlayerController* bp) {
  // A spent pool opens no query, so the player is let go here at once.
  if (isExausted) {
    ReleasePlayer(bp);
    return;
  }
  MapEventTriggered(true, bp);
}

void ReviewPool::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  (void)isSuccess;
  ExploreManager* em = Driver();
  if (!em || !em->expUICtr) {
    ReleasePlayer(bp);
    return;
  }
  // The callback runs later, so it tests a handle instead of keeping a raw this.
  engine::Handle<ReviewPool> self(this);
  em->expUICtr->QueryEnterWordRecordQuizView([self] {
    if (self) self->TriggerCallBack();
  });
}

void ReviewPool::TriggerCallBack() {
  ShowState(true);
  RecordForThisVisit(mapIndex, OwnCell());
}

}  // namespace Quillmere
