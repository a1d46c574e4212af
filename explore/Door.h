#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "explore/TriggeredGear.h"

namespace Quillmere {

// One door of a pair facing each other across a wall ("doorGear"): open, closed behind a
// word, a riddle (the floor's two puzzle doors) or a switch. Taken from the builder's
// map-event pool; its opening and the passage to its pair come with the doors' own rules.
class Door : public TriggeredGear {
  ENGINE_COMPONENT(Door)

 public:
  int direction = 0;
  std::vector<std::shared_ptr<engine::Sprite>> doorCloseSprites;
  std::shared_ptr<engine::Sprite> doorOpenSprite;
  bool isOpen = false;
  bool isWordTrigger = false;
  engine::Vector3 pairDoorPos{-1, -1, 0};
  int mapHeight = 0;
  VyrWord word;
  bool isSwitchControledDoor = false;
  int mapIndex = 0;
  bool hasPuzzle = false;

  // The floor's row count, for the cells its properties name from the top row.
  void SetPosTransferSeed(int height) { mapHeight = height; }

  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void ChangeStatus() override;
  virtual void OpenTheDoor(bool playAudio);

  void Reflect(engine::FieldVisitor& f) override;

 protected:
  void ShowDoorPicture();
};

}  // namespace Quillmere
