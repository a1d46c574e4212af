#pragma once
#include "explore/Door.h"

namespace Quillmere {

// A door opened with a key from the bag and a spelled word ("keyDoorGear"); its word has
// exactly unlockDifficulty + 3 letters.
class KeyDoor : public Door {
  ENGINE_COMPONENT(KeyDoor)

 public:
  int unlockDifficulty = 0;
  VyrWord keyDoorWord;

  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
