#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "explore/TriggeredGear.h"

namespace Quillmere {

// One door of a pair facing each other across a wall ("doorGear"). Closed, it opens on a
// letter fill (a word door), a riddle (the floor's two puzzle doors) or only through a
// switch (a switch door); open, it carries the player behind a black transition to the
// cell beyond its pair. Opening one door opens its pair; the opening is kept in the floor
// records (a switch door's for the run, any other for this visit). Taken from the
// builder's map-event pool.
class Door : public TriggeredGear {
  ENGINE_COMPONENT(Door)

 public:
  int direction = 0;
  std::vector<std::shared_ptr<engine::Sprite>> doorCloseSprites;
  bool isOpen = false;
  bool isWordTrigger = false;
  engine::Vector3 pairDoorPos{-1, -1, -1};
  int mapHeight = 0;
  VyrWord word;
  bool isSwitchControledDoor = false;
  int mapIndex = 0;
  bool hasPuzzle = false;

  // The floor's row count, for the cells its properties name from the top row.
  void SetPosTransferSeed(int height) { mapHeight = height; }

  void AddToPool(InstancePool* pool) override { ReturnToPool(pool); }
  void InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) override;
  void EnterMapEvent(BattlePlayerController* bp) override;
  void MapEventTriggered(bool isSuccess, BattlePlayerController* bp) override;
  // Opens the door silently, as its pair or a switch asks.
  void ChangeStatus() override;
  virtual void OpenTheDoor(bool playAudio);

  void Reflect(engine::FieldVisitor& f) override;

 protected:
  // Closed: the picture of its facing; open: nothing drawn.
  void ShowDoorPicture();
  // Records the door's own cell and its pair's, permanently or for this visit.
  void RecordBothCells(bool permanently);
  // Carries the player to the cell beyond the pair. A target off the map or on a blocked
  // cell is refused and the player released. The key door keeps the player's collider
  // and sets its drawing order.
  void PassToPair(BattlePlayerController* bp, bool keyDoorPassage);

 private:
  // A random word of at most 7 letters from the current word table, or an empty word.
  static VyrWord GetAValidWord();
};

}  // namespace Quillmere
