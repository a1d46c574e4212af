/*
 * Offers the rebuild when the player enters an unused stone and leaves the rest to the closing
 * chapter's screen. The player is released by TriggerCallBack when the query calls back, or at
 * once when the stone is used up or that screen cannot be found.
 */
#include "explore/RebuildStone.h"

#include "battle/BattlePlayerController.h"
#include "engine/core/Engine.h"
#include "explore/ExploreManager.h"
#include "shell/FinalChapterViewControlller.h"

namespace Quillmere {

void RebuildStone::InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) {
  (void)mapIndex;
  PlaceOnTile(attachedInfo);
  // Each build starts the stone unused, since its used state is not read from a record.
  isExausted = false;
  if (mapItemRenderer && normalSprite) mapItemRenderer->sprite = normalSprite;
  if (blinkAnim) blinkAnim->gameObject()->SetActive(true);
}

void RebuildStone::EnterMapEvent(BattlePlayerController* bp) {
  if (isExausted) ReleasePlayer(bp);
  else MapEventTriggered(true, bp);
}

void RebuildStone::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  (void)isSuccess;
  engine::GameObject* screen = engine::Find("CanvasContainer/FinalChapterCanvas");
  auto* chapter = screen ? screen->GetComponent<FinalChapterViewControlller>() : nullptr;
  if (!chapter) {
    ReleasePlayer(bp);
    return;
  }
  // The query answers later, so its callback holds a handle and does nothing if the stone is gone
  // by then.
  engine::Handle<RebuildStone> self(this);
  chapter->ShowQueryRebuildHUD([self] {
    if (self) self->TriggerCallBack();
  });
}

void RebuildStone::TriggerCallBack() {
  isExausted = true;
  if (mapItemRenderer && exaustedSprite) mapItemRenderer->sprite = exaustedSprite;
  if (blinkAnim) blinkAnim->gameObject()->SetActive(false);
  if (ExploreManager* em = Driver()) ReleasePlayer(em->battlePlayerCtr.Get());
}

void RebuildStone::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("isExausted", isExausted);
  f("normalSprite", normalSprite);
  f("exaustedSprite", exaustedSprite);
  f("blinkAnim", blinkAnim);
}

}  // namespace Quillmere
