#pragma once
#include "engine/anim/Armature.h"
#include "engine/routine/Routine.h"
#include "explore/MapEvent.h"
#include "foundation/CallBack.h"

namespace Quillmere {

// The trigger on a save point that notices the player stepping onto it: a contact counts
// only when the player's current step ends on the station and the player does not stand
// on it already (as at the start of a floor visit).
class SavePointAutoDetect : public engine::Component {
  ENGINE_COMPONENT(SavePointAutoDetect)

 public:
  bool isInSavingData = false;
  CallBack autoDetectCallBack;

  void InitSavePointAutoDetect(CallBack callBack) { autoDetectCallBack = std::move(callBack); }
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  void Reflect(engine::FieldVisitor& f) override;
};

// A save point ("savePoint", and the start point "playerStart"): stepping onto it saves
// the game with the answers written to the word table, keeps the station and the facing
// as the place to come back to, and plays its light. The player walks over it without
// stopping; in stealth no contact happens, and a walk ending on it saves instead.
class SavePoint : public MapEvent {
  ENGINE_COMPONENT(SavePoint)

 public:
  static constexpr const char* kSavedTint = "数据已存档";

  engine::Handle<engine::Armature> baseAnim;
  engine::Handle<engine::Armature> lightAnim;
  bool isInSavingData = false;
  engine::Handle<SavePointAutoDetect> autoDetect;

  void Awake() override;
  void AddToPool(InstancePool* pool) override { ReturnToPool(pool); }
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  bool IsPlayerNeedToStopWhenEntered() override { return false; }
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
  // The light plays once.
  void PlayTriggerAnim();
  engine::Routine ExcuteCallBackAtEndOfRoleAnim(CallBack cb);

  void Reflect(engine::FieldVisitor& f) override;

 private:
  // Holds input, keeps the station and the facing; false when the player may not save.
  bool BeginSave(BattlePlayerController* bp);
  void Save();
  void AfterSave();

  engine::RoutineHandle lightWait_;
};

}  // namespace Quillmere
