#pragma once
#include <vector>

#include "explore/Door.h"

namespace Quillmere {

class SpecialItem;

// A door opened with a key from the bag and a spelled word ("keyDoorGear"); its word has
// exactly unlockDifficulty + 3 letters (difficulty 0 to 5, as the key panel has 8 letter
// buttons). Its opening is kept for the run. When the word table holds no word of that
// length the door holds none and any key opens it alone.
class KeyDoor : public Door {
  ENGINE_COMPONENT(KeyDoor)

 public:
  static constexpr int kMaxUnlockDifficulty = 5;

  int unlockDifficulty = 0;
  VyrWord keyDoorWord;

  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
  void OpenTheDoor(bool playAudio) override;

  void UnlockDoorSuccessCallBack();
  void UnlockDoorFailCallBack();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  // A random word of the current word table with exactly that many letters, or an empty word.
  static VyrWord GetWordOfLength(int length);
  // The first item of each key kind in the bag, in the order iron, brass, gold, master key, lock pick.
  static std::vector<SpecialItem*> FindAllKeyOnPlayer();
};

}  // namespace Quillmere
