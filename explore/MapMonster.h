#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "explore/MapWalkableEvent.h"
#include "model/MyTowards.h"

namespace Quillmere {

class BattlePlayerController;
class Item;
class MonsterAlertArea;

// A monster standing or wandering on a floor ("monster", "boss"), drawn by its fight
// controller and carrying a Monster agent. It notices the player through the alert area
// in front of it or its own collider, or is walked into; then it stops everything, runs
// to a fight position beside the player and starts the fight through the driver. After a
// defeat the driver asks it for its drop. It sometimes says one of its words while it
// wanders, and wanders again 5 s after the player escapes.
class MapMonster : public MapWalkableEvent {
  ENGINE_COMPONENT(MapMonster)

 public:
  // One per facing, indexed by MyTowards (up, down, left, right).
  std::vector<engine::Handle<MonsterAlertArea>> alertAreas;
  engine::Handle<engine::Armature> alertTint;
  float alertIconOffsetX = 0, alertIconOffsetY = 0;
  // The speech bubble's designed local position; x is kept plus 1000.
  float monsterSayContainerOffsetX = 0, monsterSayContainerOffsetY = 0;
  engine::Handle<engine::SpriteRenderer> monsterSayContainer;
  bool isReadyToFight = false;
  engine::Vector3 pairEventPos{-1, -1, -1};
  engine::Vector2 oriPos;
  int mapHeight = 0;
  int mapIndex = 0;
  bool hasReward = true;
  MyTowards boneTowards = MyTowards::Right;

  void SetPosTransferSeed(int height) { mapHeight = height; }

  // Also takes the designed places of the alert icon and the speech bubble.
  void Awake() override;
  void AddToPool(InstancePool* pool) override;
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
  void ResetWhenDie() override;
  void WalkToPosition(engine::Vector3 position, CallBack cb, bool showAlertArea) override;
  void RunToPosition(engine::Vector3 position, CallBack cb, int layerOrder) override;
  void QuitFightAndDelayMove(int delay) override;

  // The monster noticed the player (an alert area or its own collider).
  void DetectPlayer(BattlePlayerController* bp);
  // Contact on the monster's own collider.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  // Waits for the go-ahead, runs beside the player and starts the fight.
  engine::Routine ResetPositionAndStartFight(BattlePlayerController* bp);

  std::shared_ptr<Item> GenerateRewardItem();
  void RandomTowards();
  void ShowAlertAreaTint();
  void HideAllAlertAreas();
  void DisableAllDetect();
  void AlertTintSpark();
  void ShowMonsterSay(const std::string& say);
  std::string GetMonsterSay();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  // Places of the icon and the bubble for the drawing's side.
  void PlaceIconAndBubble();
  void HideAlertIcon();
  engine::Routine AlertSpark();
  engine::Routine HideSayLater();
  void StopMonsterRoutines();

  engine::RoutineHandle monsterSayCoroutine;
  engine::RoutineHandle approachCoroutine;
  engine::RoutineHandle alertSparkCoroutine;
};

}  // namespace Quillmere
