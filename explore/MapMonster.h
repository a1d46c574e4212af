#pragma once
#include <memory>

#include "explore/MapWalkableEvent.h"

namespace Quillmere {

class Item;

// A monster standing or wandering on a floor ("monster", "boss"), drawn by its fight
// controller and carrying a Monster agent. Its noticing, approach and fight start come
// with the monsters' own rules; here it stands on its cell, wanders and keeps the grid.
class MapMonster : public MapWalkableEvent {
  ENGINE_COMPONENT(MapMonster)

 public:
  bool isReadyToFight = false;
  engine::Vector3 pairEventPos{-1, -1, -1};
  engine::Vector2 oriPos;
  int mapHeight = 0;
  int mapIndex = 0;
  bool hasReward = true;

  void SetPosTransferSeed(int height) { mapHeight = height; }

  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void ResetWhenDie() override;
  void WalkToPosition(engine::Vector3 position, CallBack cb, bool showAlertArea) override;
  void RunToPosition(engine::Vector3 position, CallBack cb, int layerOrder) override;
  void QuitFightAndDelayMove(int delay) override;
  void DisableAllDetect();
  std::shared_ptr<Item> GenerateRewardItem();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
