#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "foundation/VyrWord.h"
#include "model/MapAttachedInfoTile.h"

namespace Quillmere {

class BattlePlayerController;
class ExploreManager;
class InstancePool;
class NewMapGenerator;
struct VyrGameLevelData;

// Base of everything on a floor that reacts to the player. The floor builder takes an
// event from a pool, gives it its words and its level-file tile; the player enters it;
// its outcome comes through MapEventTriggered; it goes back to its pool through AddToPool.
// Every event releases the player's hold itself, or hands it to a panel that does. The
// base answers are those of an event without rules of its own: it stands on its tile,
// entering it succeeds at once, its outcome releases the player, and it goes back to the
// pool with its collider off; each kind overrides them with its own rules.
class MapEvent : public engine::Component {
 public:
  // Colliders of objects on this layer are no map events (a letter fragment's own contact
  // box): the line cast at the end of a walk passes through them.
  static constexpr int kIgnoreLineCastLayer = 2;

  std::string audioClipName;
  engine::Handle<engine::SpriteRenderer> mapItemRenderer;
  engine::Handle<engine::WorldText> tmPro;
  engine::Handle<engine::BoxCollider2D> bc2d;
  // The floor's own word objects, one per wordId, shared with the driver and every other
  // event: an answer recorded through one event is seen by all of them. Never null.
  std::vector<std::shared_ptr<VyrWord>> wordsArray;
  engine::Handle<engine::GameObject> miniMapInstance;

  bool isWordTriggered() const { return !wordsArray.empty(); }

  // Fetches the picture and the collider of the same object.
  void Awake() override;

  virtual void AddToPool(InstancePool* pool) { ReturnToPool(pool); }
  virtual void SetSortingOrder(int order);
  virtual void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo);
  // The label shows the first word's spelling when the event has words, else it is off.
  virtual void CheckIsWordTriggeredAndShow();
  virtual bool IsPlayerNeedToStopWhenEntered() { return true; }
  virtual bool IsFullWordNeedToShowWhenChooseWrong() { return true; }
  virtual void EnterMapEvent(BattlePlayerController* bp) { MapEventTriggered(true, bp); }
  virtual void MapEventTriggered(bool isSuccess, BattlePlayerController* bp);

  void Reflect(engine::FieldVisitor& f) override;

 protected:
  // Places the event on its tile's cell (z 0), drawn in front of the rows above it.
  void PlaceOnTile(const MapAttachedInfoTile& attachedInfo);
  // Collider off, object back to the pool.
  void ReturnToPool(InstancePool* pool);
  static void ReleasePlayer(BattlePlayerController* bp);

  // Services the kinds share; each is silent when the driver or the sound is missing.
  static ExploreManager* Driver();
  static NewMapGenerator* Builder();
  static void PlayAudio(const std::string& audioName);
  // A one-line toast on the exploration HUD.
  static void Toast(const std::string& text);
  // The event's own cell, each coordinate rounded.
  engine::Vector2 OwnCell() const;
  // The floor records: the permanent one of a map index, and the one of this visit.
  static void RecordPermanently(int mapIndex, engine::Vector2 cell);
  static void RecordForThisVisit(int mapIndex, engine::Vector2 cell);
  static bool IsRecordedPermanently(int mapIndex, engine::Vector2 cell);
  static bool IsRecordedForThisVisit(int mapIndex, engine::Vector2 cell);
  // The level content of the player's current floor; null when the catalogue has none.
  static const VyrGameLevelData* CurrentLevelData();
};

}  // namespace Quillmere
