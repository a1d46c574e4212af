#include "explore/MapEvent.h"

#include "battle/BattlePlayerController.h"
#include "engine/core/Transform.h"
#include "foundation/InstancePool.h"
#include "foundation/Rounding.h"

namespace Quillmere {

void MapEvent::Awake() {
  if (!mapItemRenderer) mapItemRenderer = GetComponent<engine::SpriteRenderer>();
  if (!bc2d) bc2d = GetComponent<engine::BoxCollider2D>();
}

void MapEvent::SetSortingOrder(int order) {
  if (mapItemRenderer) mapItemRenderer->sortingOrder = order;
}

void MapEvent::CheckIsWordTriggeredAndShow() {
  if (!tmPro) return;
  tmPro->SetEnabled(isWordTriggered());
  tmPro->text = isWordTriggered() ? wordsArray[0].spell : "";
}

void MapEvent::InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) {
  (void)mapIndex;
  PlaceOnTile(attachedInfo);
}

void MapEvent::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  (void)isSuccess;
  ReleasePlayer(bp);
}

void MapEvent::PlaceOnTile(const MapAttachedInfoTile& attachedInfo) {
  transform()->SetPosition({attachedInfo.position.x, attachedInfo.position.y, 0});
  SetSortingOrder(-RoundToInt(attachedInfo.position.y));
  if (bc2d) bc2d->SetEnabled(true);
}

void MapEvent::ReturnToPool(InstancePool* pool) {
  if (bc2d) bc2d->SetEnabled(false);
  if (pool) pool->AddInstanceToPool(gameObject());
}

void MapEvent::ReleasePlayer(BattlePlayerController* bp) {
  if (bp) bp->isInEvent = false;
}

void MapEvent::Reflect(engine::FieldVisitor& f) {
  f("audioClipName", audioClipName);
  f("mapItemRenderer", mapItemRenderer);
  f("tmPro", tmPro);
  f("bc2d", bc2d);
  f("miniMapInstance", miniMapInstance);
}

}  // namespace Quillmere
