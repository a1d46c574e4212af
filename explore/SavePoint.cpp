/*
 * Saves the game when the player reaches the station, by one of two ways. Normally the trigger
 * component filters contacts and calls MapEventTriggered; in stealth EnterMapEvent does the work.
 * Both go through BeginSave, bring the player to a stop, and only then call Save, whose completion
 * leads to AfterSave for the sound, the message and the light.
 */
#include "explore/SavePoint.h"

#include <cmath>

#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"
#include "foundation/CommonData.h"
#include "foundation/Rounding.h"
#include "model/Player.h"

namespace Quillmere {

void SavePointAutoDetect::OnTriggerEnter2D(engine::Collider2D* other) {
  if (isInSavingData || !other || !other->gameObject()) return;
  auto* player = other->gameObject()->GetComponent<BattlePlayerController>();
  if (!player || player->isInPosFixAfterFight) return;
  const engine::Vector3 station = transform()->position();
  const engine::Vector3 stepEnd = player->singleMoveEndPos;
  // Passing contacts do not count: the step must end on the station's own cell. Rounding lets
  // small position errors through, so a step ending at 3.98 matches a station at 4.
  if (RoundToInt(stepEnd.x) != RoundToInt(station.x) || RoundToInt(stepEnd.y) != RoundToInt(station.y)) return;
  const engine::Vector3 at = player->transform()->position();
  // A player within 0.1 of the station on both axes is standing on it already, not arriving.
  if (std::fabs(at.x - station.x) < 0.1f && std::fabs(at.y - station.y) < 0.1f) return;
  if (autoDetectCallBack) autoDetectCallBack();
  isInSavingData = false;
}

void SavePointAutoDetect::Reflect(engine::FieldVisitor& f) { f("isInSavingData", isInSavingData); }

void SavePoint::Awake() {
  MapEvent::Awake();
  if (!autoDetect) autoDetect = GetComponent<SavePointAutoDetect>();
}

void SavePoint::InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) {
  (void)mapIndex;
  PlaceOnTile(attachedInfo);
  isInSavingData = false;
  if (!autoDetect) return;
  autoDetect->isInSavingData = false;
  engine::Handle<SavePoint> self(this);
  // The trigger passes no player along, so the callback asks the driver for the current one at the
  // time of contact.
  autoDetect->InitSavePointAutoDetect([self] {
    ExploreManager* em = Driver();
    if (self && em) self->MapEventTriggered(true, em->battlePlayerCtr.Get());
  });
}

// The player is released even when the save is refused. Position and facing are stored here, ahead
// of Save, so they are in place when the data is written.
bool SavePoint::BeginSave(BattlePlayerController* bp) {
  ReleasePlayer(bp);
  Player* player = Player::mainPlayer();
  if (!bp || !player || !player->canSave) return false;
  if (ExploreManager* em = Driver()) em->DisableAllInteractivity();
  isInSavingData = true;
  if (autoDetect) autoDetect->isInSavingData = true;
  player->savePosition = transform()->position();
  player->saveTowards = bp->towards;
  return true;
}

void SavePoint::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  (void)isSuccess;
  if (!BeginSave(bp)) return;
  engine::Handle<SavePoint> self(this);
  // The contact comes in the middle of a step; waiting for its end lets the player arrive on the
  // station before the save.
  bp->StopMoveAtEndOfCurrentStep([self] {
    if (self) self->Save();
  });
}

// Only in stealth: without it the contact saves and releases the player.
void SavePoint::EnterMapEvent(BattlePlayerController* bp) {
  if (!bp || bp->fadeStepsLeft() <= 0) return;
  if (!BeginSave(bp)) return;
  engine::Handle<SavePoint> self(this);
  bp->ForceMoveToAndStopWhenEnconterWithMapEvent(transform()->position(), [self] {
    if (self) self->Save();
  });
}

// Without a driver nothing is saved, and AfterSave with its message does not run.
void SavePoint::Save() {
  ExploreManager* em = Driver();
  if (!em) return;
  engine::Handle<SavePoint> self(this);
  em->SaveDataInExplore(
      [self] {
        if (self) self->AfterSave();
      },
      true);
}

void SavePoint::AfterSave() {
  PlayAudio(CommonData::skillUpgradeAudioName);
  Toast(kSavedTint);
  PlayTriggerAnim();
  if (autoDetect) autoDetect->isInSavingData = false;
}

void SavePoint::PlayTriggerAnim() {
  if (!lightAnim) return;
  lightAnim->gameObject()->SetActive(true);
  lightAnim->Play("default", 1);
  // A wait left from an earlier play would switch the light off in the middle of this one.
  engine::StopRoutine(lightWait_);
  engine::Handle<engine::Armature> light = lightAnim;
  lightWait_ = engine::StartRoutine(this, ExcuteCallBackAtEndOfRoleAnim([light] {
                                      if (light) light->gameObject()->SetActive(false);
                                    }));
}

engine::Routine SavePoint::ExcuteCallBackAtEndOfRoleAnim(CallBack cb) {
  engine::Handle<engine::Armature> light = lightAnim;
  // A light that no longer exists also ends the wait, which would otherwise never finish.
  co_await engine::WaitUntil([light] { return !light || light->isCompleted(); });
  lightWait_ = {};
  if (cb) cb();
}

void SavePoint::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("baseAnim", baseAnim);
  f("lightAnim", lightAnim);
  f("autoDetect", autoDetect);
}

}  // namespace Quillmere
