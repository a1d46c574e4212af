#pragma once
#include "explore/MapEvent.h"
#include "foundation/CallBack.h"

namespace Quillmere {

// The small detector on a letter fragment's child object: the line cast at the end of a
// walk enters it like any map event, so letters are collected also in stealth.
class CharacterSmallDetect : public MapEvent {
  ENGINE_COMPONENT(CharacterSmallDetect)

 public:
  CallBack characterFlyCalBk;

  void InitSmallDetect(CallBack cb) { characterFlyCalBk = std::move(cb); }
  void SetBoxColliderEnable(bool isEnable);

  void AddToPool(InstancePool*) override {}
  void InitializeWithAttachedInfo(int, const MapAttachedInfoTile&) override {}
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool, BattlePlayerController*) override {}
};

}  // namespace Quillmere
