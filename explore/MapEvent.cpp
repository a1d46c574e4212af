/*
 * Supplies the default behaviour of a floor event and the shared services that the concrete kinds
 * call: placement, release of the player, sound, toasts, floor records and level data. Each
 * service looks up its manager at the time of the call and quietly does nothing, or returns null
 * or false, when it is not there. Records are keyed by map index and rounded cell, so an event
 * must be placed before it asks about or records its own cell.
 */
#include "explore/MapEvent.h"

#include "battle/BattlePlayerController.h"
#include "engine/core/Transform.h"
#include "explore/ExploreManager.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "foundation/InstancePool.h"
#include "foundation/Rounding.h"
#include "foundation/SoundManager.h"
#include "model/CurrentMapEventsRecord.h"
#include "model/MapEventsRecord.h"
#include "model/Player.h"
#include "model/VyrGameLevelData.h"

namespace Quillmere {

void MapEvent::Awake() {
  // A handle that is already set is kept; only an empty one is filled from the same object.
  if (!mapItemRenderer) mapItemRenderer = GetComponent<engine::SpriteRenderer>();
  if (!bc2d) bc2d = GetComponent<engine::BoxCollider2D>();
}

void MapEvent::SetSortingOrder(int order) {
  if (mapItemRenderer) mapItemRenderer->sortingOrder = order;
}

void MapEvent::CheckIsWordTriggeredAndShow() {
  if (!tmPro) return;
  tmPro->SetEnabled(isWordTriggered());
  tmPro->text = isWordTriggered() ? wordsArray[0]->spell : "";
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
  // The negated row makes lower rows draw later: an event at y 3 gets order -3 and covers one at y
  // 5 with order -5.
  SetSortingOrder(-RoundToInt(attachedInfo.position.y));
  if (bc2d) bc2d->SetEnabled(true);
}

void MapEvent::ReturnToPool(InstancePool* pool) {
  if (bc2d) bc2d->SetEnabled(false);
  // Without a pool the object simply stays where it is, with its collider off.
  if (pool) pool->AddInstanceToPool(gameObject());
}

void MapEvent::ReleasePlayer(BattlePlayerController* bp) {
  if (bp) bp->isInEvent = false;
}

ExploreManager* MapEvent::Driver() { return ExploreManager::Instance(); }

NewMapGenerator* MapEvent::Builder() {
  ExploreManager* em = Driver();
  return em ? em->newMapGenerator.Get() : nullptr;
}

void MapEvent::PlayAudio(const std::string& audioName) {
  GameManager* gm = GameManager::Instance();
  if (SoundManager* sound = gm ? gm->soundManager.Get() : nullptr) sound->PlayAudioClip(audioName);
}

void MapEvent::Toast(const std::string& text) {
  if (ExploreManager* em = Driver(); em && em->expUICtr) em->expUICtr->SetUpSingleTextTintHUD(text);
}

engine::Vector2 MapEvent::OwnCell() const {
  engine::Vector3 p = transform()->position();
  // Rounding lets an object standing slightly off its cell, at x 4.98 for example, still match the
  // records kept for cell 5.
  return {static_cast<float>(RoundToInt(p.x)), static_cast<float>(RoundToInt(p.y))};
}

namespace {
GameDataCenter* Catalogue() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameDataCenter.get() : nullptr;
}
}  // namespace

void MapEvent::RecordPermanently(int mapIndex, engine::Vector2 cell) {
  if (GameDataCenter* data = Catalogue()) MapEventsRecord::AddEventTriggeredRecord(data->mapEventsRecords(), mapIndex, cell);
}

void MapEvent::RecordForThisVisit(int mapIndex, engine::Vector2 cell) {
  GameDataCenter* data = Catalogue();
  if (auto record = data ? data->currentMapEventsRecord() : nullptr) record->AddEventTriggeredRecord(mapIndex, cell);
}

bool MapEvent::IsRecordedPermanently(int mapIndex, engine::Vector2 cell) {
  GameDataCenter* data = Catalogue();
  // With no catalogue the event counts as not triggered, so it behaves as a fresh one.
  return data && MapEventsRecord::IsMapEventTriggered(data->mapEventsRecords(), mapIndex, cell);
}

bool MapEvent::IsRecordedForThisVisit(int mapIndex, engine::Vector2 cell) {
  GameDataCenter* data = Catalogue();
  auto record = data ? data->currentMapEventsRecord() : nullptr;
  return record && record->IsMapEventTriggered(mapIndex, cell);
}

const VyrGameLevelData* MapEvent::CurrentLevelData() {
  GameDataCenter* data = Catalogue();
  Player* player = Player::mainPlayer();
  if (!data || !player) return nullptr;
  // Levels are matched by their own gameLevelIndex, not by their place in the list, so the list
  // may have gaps or any order.
  for (const VyrGameLevelData& level : data->gameLevelDatas())
    if (level.gameLevelIndex == player->currentLevelIndex) return &level;
  return nullptr;
}

void MapEvent::Reflect(engine::FieldVisitor& f) {
  f("audioClipName", audioClipName);
  f("mapItemRenderer", mapItemRenderer);
  f("tmPro", tmPro);
  f("bc2d", bc2d);
  f("miniMapInstance", miniMapInstance);
}

}  // namespace Quillmere
