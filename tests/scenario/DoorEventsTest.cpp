#include <algorithm>

#include "explore/Door.h"
#include "explore/Exit.h"
#include "explore/KeyDoor.h"
#include "explore/PressSwitch.h"
#include "explore/Trap.h"
#include "foundation/CommonData.h"
#include "foundation/PersistDataManager.h"
#include "model/Item.h"
#include "model/SpecialItem.h"
#include "tests/scenario/MapEventsFixture.h"
#include "tests/scenario/StartUpFixture.h"
#include "words/LearningInfo.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// Doors, key doors and switches on floors of the shipped data set, entered by the walker.
class DoorEventsTest : public MapEventsTest {
 protected:
  // The panel answers; a right answer opens the door and its pair, either releases the player.
  void AnswerAtTheDoor(Door* door, bool right) {
    WordPanelScript::Push(right);
    ASSERT_TRUE(WalkInto(door));
    EXPECT_EQ(door->isOpen, right);
    EXPECT_EQ(PairOf(door)->isOpen, right);
    EXPECT_FALSE(bp->isInEvent);
  }
  Door* PairOf(Door* door) {
    for (Door* d : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Door>())
      if (Cell(d) == engine::Vector2{door->pairDoorPos.x, door->pairDoorPos.y}) return d;
    return nullptr;
  }
  static engine::Vector2 Beyond(engine::Vector3 pair, MyTowards towards) {
    switch (towards) {
      case MyTowards::Up: return {pair.x, pair.y + 1};
      case MyTowards::Down: return {pair.x, pair.y - 1};
      case MyTowards::Left: return {pair.x - 1, pair.y};
      case MyTowards::Right: return {pair.x + 1, pair.y};
    }
    return {};
  }
  static void GiveKeys(int itemId, int count) {
    Player::mainPlayer()->AddItem(Item::NewItemWith(itemId, count), -1);
  }
  static constexpr int kIronKey = 604, kLockPick = 608;
};

// Level file 9 holds two pairs of word doors; the builder makes one pair the puzzle doors.
TEST_F(DoorEventsTest, AWordDoorOpensOnItsLetterFillAndLeadsToItsPairOnTheNextEntryAlsoAfterARestart) {
  ASSERT_TRUE(EnterFloor(0, 9));
  Door* door = nullptr;
  for (Door* d : All<Door>())
    if (d->isWordTrigger && !d->hasPuzzle && !d->isOpen && ReachableNeighbour(Cell(d)).x >= 0) door = d;
  ASSERT_TRUE(door);
  Door* pair = PairOf(door);
  ASSERT_TRUE(pair);
  EXPECT_LE(door->word.spell.size(), 7u);
  EXPECT_FALSE(door->word.spell.empty());

  // The letter fill reports only once every letter is right, whatever flag it passes.
  WordPanelScript::Push(false);
  ASSERT_TRUE(WalkInto(door));
  EXPECT_TRUE(door->isOpen);
  EXPECT_TRUE(pair->isOpen);
  EXPECT_FALSE(door->mapItemRenderer->enabled());
  EXPECT_FALSE(bp->isInEvent);
  EXPECT_TRUE(ThisVisit(Cell(door)) && ThisVisit(Cell(pair)));
  EXPECT_FALSE(Permanent(9, Cell(door)));

  // The next entry carries the player beyond the pair, in the facing of the step.
  ASSERT_TRUE(WalkInto(door));
  const MyTowards facing = bp->towards;
  ASSERT_TRUE(StepUntil([&] { return !bp->isInEvent; }, 2));
  EXPECT_EQ(PlayerCell(), Beyond(door->pairDoorPos, facing));
  EXPECT_TRUE(bp->boxCollider->enabled());

  // Saved and restarted, the floor of this visit still has the door open.
  bool saved = false;
  em->SaveDataInExplore([&] { saved = true; }, false);
  ASSERT_TRUE(StepUntil([&] { return saved; }, 5));
  const engine::Vector2 doorCell = Cell(door);
  Restart();
  ASSERT_TRUE(BootToHome());
  ASSERT_TRUE(EnterFloor(0, 9, MapSetUpFrom::Home));
  Door* again = At<Door>(doorCell.x, doorCell.y);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->isOpen);

  // After travel to another floor and back the visit is over: closed, with a word.
  em->ResetExploreData();
  ASSERT_TRUE(EnterFloor(0, 9));
  again = At<Door>(doorCell.x, doorCell.y);
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->isOpen);
  EXPECT_FALSE(again->word.spell.empty());
}

TEST_F(DoorEventsTest, APuzzleDoorOpensOnARightRiddleAndAsksAgainAfterAWrongOne) {
  ASSERT_TRUE(EnterFloor(0, 9));
  Door* door = nullptr;
  for (Door* d : All<Door>())
    if (d->hasPuzzle && ReachableNeighbour(Cell(d)).x >= 0) door = d;
  ASSERT_TRUE(door);
  AnswerAtTheDoor(door, false);
  AnswerAtTheDoor(door, true);
}

// Level file 3: a switch with words opens the switch door pair across the floor.
TEST_F(DoorEventsTest, ASwitchOpensItsSwitchDoorForTheRunAfterARightMeaningChoice) {
  ASSERT_TRUE(EnterFloor(0, 3));
  auto switches = All<PressSwitch>();
  ASSERT_EQ(switches.size(), 1u);
  PressSwitch* sw = switches[0];
  Door* door = At<Door>(sw->pairEventPos.x, sw->pairEventPos.y);
  ASSERT_TRUE(door);
  ASSERT_TRUE(door->isSwitchControledDoor);
  Door* pair = PairOf(door);
  ASSERT_TRUE(pair);

  // Closed, the switch door only says so.
  bp->isInEvent = true;
  door->EnterMapEvent(bp);
  EXPECT_TRUE(Toasted("隐约听到齿轮转动的声音\n需要通过机关才能打开"));
  EXPECT_FALSE(door->isOpen);
  EXPECT_FALSE(bp->isInEvent);

  ASSERT_TRUE(sw->isWordTriggered());
  EXPECT_TRUE(sw->IsPlayerNeedToStopWhenEntered());
  // Its first word stands over it until it is pressed.
  ASSERT_TRUE(sw->tmPro);
  EXPECT_TRUE(sw->tmPro->enabled());
  EXPECT_EQ(sw->tmPro->text, sw->wordsArray[0]->spell);
  const int unpressedOrder = sw->mapItemRenderer->sortingOrder;
  WordPanelScript::Push(false);
  ASSERT_TRUE(WalkInto(sw));
  EXPECT_FALSE(sw->hasTriggered);
  EXPECT_FALSE(door->isOpen);
  EXPECT_FALSE(bp->isInEvent);

  WordPanelScript::Push(true);
  ASSERT_TRUE(WalkInto(sw));
  EXPECT_TRUE(sw->hasTriggered);
  EXPECT_EQ(sw->mapItemRenderer->sprite, sw->pressSwitchOff);
  EXPECT_EQ(sw->mapItemRenderer->sortingOrder, unpressedOrder - 1);
  EXPECT_FALSE(sw->tmPro->enabled());
  EXPECT_TRUE(door->isOpen && pair->isOpen);
  EXPECT_FALSE(bp->isInEvent);
  for (engine::Vector2 cell : {Cell(sw), Cell(door), Cell(pair)}) EXPECT_TRUE(Permanent(3, cell));

  // Pressed again it only releases the player.
  bp->isInEvent = true;
  sw->EnterMapEvent(bp);
  EXPECT_FALSE(bp->isInEvent);

  // A later visit keeps both pressed and open.
  em->ResetExploreData();
  ASSERT_TRUE(EnterFloor(0, 3));
  sw = All<PressSwitch>()[0];
  EXPECT_TRUE(sw->hasTriggered);
  EXPECT_FALSE(sw->tmPro->enabled());
  EXPECT_EQ(sw->mapItemRenderer->sortingOrder, unpressedOrder - 1);
  EXPECT_TRUE(At<Door>(Cell(door).x, Cell(door).y)->isOpen);
}

// A switch paired with a trap disarms it; one paired with a sealed exit lifts the seal.
TEST_F(DoorEventsTest, ASwitchChangesTheTrapOrTheExitAtItsPairedCell) {
  ASSERT_TRUE(EnterFloor(4, 3));
  PressSwitch* sw = All<PressSwitch>().at(0);
  Trap* trap = All<Trap>().at(0);
  sw->wordsArray.clear();
  EXPECT_FALSE(sw->IsPlayerNeedToStopWhenEntered());
  sw->pairEventPos = Cell(trap);
  bp->isInEvent = true;
  sw->EnterMapEvent(bp);
  EXPECT_TRUE(sw->hasTriggered);
  EXPECT_FALSE(trap->bc2d->enabled());
  EXPECT_FALSE(bp->isInEvent);

  Exit* exit = nullptr;
  for (Exit* e : All<Exit>())
    if (e->exitType == ExitType::ToNextLevel) exit = e;
  ASSERT_TRUE(exit);
  EXPECT_FALSE(exit->isOpen);  // floor 4 is a boss floor
  sw->hasTriggered = false;
  sw->pairEventPos = Cell(exit);
  sw->MapEventTriggered(true, bp);
  EXPECT_TRUE(exit->isOpen);
  EXPECT_FALSE(exit->sealAnimBoss->activeSelf());
}

// Level file 1 holds a pair of key doors.
TEST_F(DoorEventsTest, AKeyDoorAsksForAKeyAndOpensForTheRunWithIt) {
  ASSERT_TRUE(EnterFloor(0, 1));
  KeyDoor* door = nullptr;
  for (KeyDoor* d : All<KeyDoor>())
    if (ReachableNeighbour(Cell(d)).x >= 0) door = d;
  ASSERT_TRUE(door);
  EXPECT_EQ(int(door->keyDoorWord.spell.size()), door->unlockDifficulty + 3);
  KeyDoor* pair = dynamic_cast<KeyDoor*>(PairOf(door));
  ASSERT_TRUE(pair);

  ASSERT_TRUE(WalkInto(door));
  EXPECT_TRUE(Toasted("没有可用的钥匙"));
  EXPECT_FALSE(door->isOpen);
  EXPECT_FALSE(bp->isInEvent);

  GiveKeys(kIronKey, 2);
  AnswerAtTheDoor(door, false);
  AnswerAtTheDoor(door, true);
  for (engine::Vector2 cell : {Cell(door), Cell(pair)}) {
    EXPECT_TRUE(Permanent(1, cell));
    EXPECT_TRUE(ThisVisit(cell));
  }

  ASSERT_TRUE(WalkInto(door));
  const MyTowards facing = bp->towards;
  ASSERT_TRUE(StepUntil([&] { return !bp->isInEvent; }, 2));
  EXPECT_EQ(PlayerCell(), Beyond(door->pairDoorPos, facing));

  em->ResetExploreData();
  ASSERT_TRUE(EnterFloor(0, 1));
  EXPECT_TRUE(At<KeyDoor>(Cell(door).x, Cell(door).y)->isOpen);
}

// A difficulty beyond the panel's eight letters is clamped; with no word of the length the
// door holds none and the first key opens it alone, used up.
TEST_F(DoorEventsTest, AKeyDoorWithoutAWordOfItsLengthOpensWithAKeyAlone) {
  ASSERT_TRUE(EnterFloor(0, 1));
  KeyDoor* door = All<KeyDoor>().at(0);
  MapAttachedInfoTile tile("keyDoorGear", Cell(door), {KVPair("type", "9"), KVPair("direction", "0")});
  door->InitializeWithAttachedInfo(1, tile);
  EXPECT_EQ(door->unlockDifficulty, 5);
  EXPECT_EQ(door->keyDoorWord.spell.size(), 8u);

  RunSql(CommonData::dataBaseFilePath(),
         "DELETE FROM " + LearningInfo::Instance()->GetCurrentLearningWordsTabelName() + " WHERE wordLength=8");
  door->InitializeWithAttachedInfo(1, tile);
  EXPECT_TRUE(door->keyDoorWord.spell.empty());
  GiveKeys(kLockPick, 1);
  bp->isInEvent = true;
  door->EnterMapEvent(bp);
  EXPECT_TRUE(door->isOpen);
  EXPECT_FALSE(bp->isInEvent);
  EXPECT_TRUE(Player::mainPlayer()->allSpecialItemsInBag.empty());
}

// The cell beyond the pair must be a cell of the floor that can be stood on.
TEST_F(DoorEventsTest, APassageOntoABlockedCellOrOffTheMapIsRefused) {
  ASSERT_TRUE(EnterFloor(0, 9));
  Door* door = All<Door>().at(0);
  door->isOpen = true;
  const engine::Vector2 start = PlayerCell();
  struct Case {
    const char* name;
    engine::Vector3 pair;
  };
  const Case cases[] = {{"off the map", {-1, -1, 0}},
                        {"beyond the last column", {float(Gen()->columns - 1), 3, 0}},
                        {"a wall", {0, 0, 0}}};
  bp->towards = MyTowards::Right;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    door->pairDoorPos = c.pair;
    bp->isInEvent = true;
    door->MapEventTriggered(true, bp);
    Step();
    EXPECT_FALSE(bp->isInEvent);
    EXPECT_EQ(PlayerCell(), start);
    EXPECT_TRUE(bp->boxCollider->enabled());
  }
}

}  // namespace
}  // namespace testing_support
