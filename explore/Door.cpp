#include "explore/Door.h"

#include "explore/KeyDoor.h"
#include "explore/MapEventProperties.h"

namespace Quillmere {

void Door::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  PlaceOnTile(attachedInfo);
  direction = MapEventProperties::Int(attachedInfo, "direction", 0);
  isWordTrigger = MapEventProperties::Bool(attachedInfo, "isWordTrigger", false);
  isOpen = MapEventProperties::Bool(attachedInfo, "isOpen", false);
  pairDoorPos = MapEventProperties::Cell(attachedInfo, "pairDoorPos", mapHeight);
  isSwitchControledDoor = !isWordTrigger && !isOpen;
  hasPuzzle = false;
  word = isWordTrigger && !wordsArray.empty() ? wordsArray[0] : VyrWord{};
  ShowDoorPicture();
}

void Door::ShowDoorPicture() {
  if (!mapItemRenderer) return;
  if (isOpen) {
    if (doorOpenSprite) mapItemRenderer->sprite = doorOpenSprite;
  } else if (direction >= 0 && direction < static_cast<int>(doorCloseSprites.size()) && doorCloseSprites[direction]) {
    mapItemRenderer->sprite = doorCloseSprites[direction];
  }
}

void Door::ChangeStatus() { OpenTheDoor(true); }

void Door::OpenTheDoor(bool playAudio) {
  (void)playAudio;
  isOpen = true;
  ShowDoorPicture();
}

void Door::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("direction", direction);
  f("doorCloseSprites", doorCloseSprites);
  f("doorOpenSprite", doorOpenSprite);
  f("isOpen", isOpen);
  f("isWordTrigger", isWordTrigger);
  f("mapHeight", mapHeight);
  f("mapIndex", mapIndex);
  f("hasPuzzle", hasPuzzle);
}

void KeyDoor::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  Door::InitializeWithAttachedInfo(index, attachedInfo);
  unlockDifficulty = MapEventProperties::Int(attachedInfo, "type", 0);
  isWordTrigger = false;
  isSwitchControledDoor = false;
}

void KeyDoor::Reflect(engine::FieldVisitor& f) {
  Door::Reflect(f);
  f("unlockDifficulty", unlockDifficulty);
}

}  // namespace Quillmere
