/*
 * Checks what the map generator places when a floor is entered: puzzle doors, exits, bosses and
 * characters, plus the word pickers. A test describes a small map with the floor file builder,
 * writes it over the level 2 file and enters the floor, then inspects the components under the
 * events container. Records kept in the game data centre outlive a rebuild, so several checks
 * depend on what was recorded or reset before the next build. The picker test calls static
 * functions and needs no floor.
 */
#include <set>

#include "explore/Door.h"
#include "explore/Exit.h"
#include "explore/MapNPC.h"
#include "model/CurrentMapEventsRecord.h"
#include "model/MapEventsRecord.h"
#include "tests/explore/FloorFileBuilder.h"
#include "tests/explore/FloorFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

class EventPlacementTest : public FloorTest {
 protected:
  // The file has to be written before Enter, which generates the floor from it. Returns null if
  // the floor cannot be entered.
  NewMapGenerator* Build(const FloorFileBuilder& level, int floor = 0) {
    WriteFile(DataPath("/MapData/Level_2.json"), level.Text());
    ExploreManager* em = Enter(floor, 2);
    return em ? Gen() : nullptr;
  }
  // Returns components in hierarchy order; the door test relies on the first door being the one
  // described first.
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> out;
    for (auto* t : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<T>()) out.push_back(t);
    return out;
  }
  static engine::Vector2 Cell(const MapEvent* e) {
    engine::Vector3 p = e->transform()->position();
    return {p.x, p.y};
  }
  // Returns a copy, so a record taken before a rebuild can be compared with the one after it.
  std::vector<engine::Vector2> PuzzleRecord() {
    return GameManager::Instance()->gameDataCenter->currentMapEventsRecord()->puzzleDoorPosArray;
  }
};

TEST_F(EventPlacementTest, PuzzleDoorsAreDrawnAmongClosedWordDoorsAndRecorded) {
  // Rows count from the top in "x_y": in a 10-row map the cell (3, 8) is "3_1".
  FloorFileBuilder level(10, 10);
  // Pair positions use the flipped row, 10 - 1 - y: the door at (3, 8) is "3_1" and the one at (3,
  // 6) is "3_3", so the two name each other.
  level.Event("playerStart", 5, 5)
      .Event("doorGear", 3, 8, {{"isWordTrigger", "true"}, {"isOpen", "false"}, {"pairDoorPos", "3_3"}})
      .Event("doorGear", 3, 6, {{"isWordTrigger", "true"}, {"isOpen", "false"}, {"pairDoorPos", "3_1"}});
  ASSERT_TRUE(Build(level));
  std::vector<Door*> doors = All<Door>();
  ASSERT_EQ(doors.size(), 2u);
  EXPECT_TRUE(doors[0]->hasPuzzle && doors[1]->hasPuzzle) << "the drawn door and its pair";
  std::vector<engine::Vector2> record = PuzzleRecord();
  // Both doors are closed word doors, so either may be drawn; the record holds the drawn one first
  // and its pair second.
  EXPECT_TRUE((record[0] == Cell(doors[0]) && record[1] == Cell(doors[1])) ||
              (record[0] == Cell(doors[1]) && record[1] == Cell(doors[0])));
  // Rebuilt in the same visit, the recorded doors keep the puzzle.
  ASSERT_TRUE(Enter(0, 2));
  for (Door* d : All<Door>()) EXPECT_TRUE(d->hasPuzzle);
  EXPECT_EQ(PuzzleRecord(), record);

  // A drawn door whose pair is open: only the drawn one, the record keeps both cells.
  GameManager::Instance()->gameDataCenter->currentMapEventsRecord()->Reset();
  FloorFileBuilder half(10, 10);
  half.Event("playerStart", 5, 5)
      .Event("doorGear", 3, 8, {{"isWordTrigger", "true"}, {"isOpen", "false"}, {"pairDoorPos", "3_3"}})
      .Event("doorGear", 3, 6, {{"isWordTrigger", "false"}, {"isOpen", "true"}, {"pairDoorPos", "3_1"}});
  ASSERT_TRUE(Build(half));
  doors = All<Door>();
  EXPECT_TRUE(doors[0]->hasPuzzle);
  EXPECT_FALSE(doors[1]->hasPuzzle);
  // Only the door at (3, 8) is a closed word door, so the draw is certain and the order of the
  // record can be checked.
  EXPECT_EQ(PuzzleRecord(), (std::vector<engine::Vector2>{{3, 8}, {3, 6}}));
}

TEST_F(EventPlacementTest, ExitsAreSealedByTheBossAndTheReturnExitAlways) {
  FloorFileBuilder level(10, 10);
  level.Event("playerStart", 5, 5).Event("exit", 8, 8, {{"direction", "7"}}).Event("return", 1, 1).Event("boss", 6, 6);
  struct Case {
    const char* name;
    int floor;
    bool bossUsedUp;
    bool exitOpen;
  };
  for (Case c : std::vector<Case>{{"a boss floor with its boss", 9, false, false},
                                  {"the boss defeated for good", 9, true, true},
                                  {"not a boss floor", 8, false, true}}) {
    SCOPED_TRACE(c.name);
    // Marks the boss's cell (6, 6) as used before the build, so the generator finds the record
    // while placing events.
    if (c.bossUsedUp)
      MapEventsRecord::AddEventTriggeredRecord(GameManager::Instance()->gameDataCenter->mapEventsRecords(), 2, {6, 6});
    NewMapGenerator* gen = Build(level, c.floor);
    ASSERT_TRUE(gen);
    // In these cases the next-level exit is closed exactly when the boss stands on the map.
    EXPECT_EQ(gen->allMonstersInMap.size(), c.exitOpen ? 0u : 1u);
    std::vector<Exit*> exits = All<Exit>();
    ASSERT_EQ(exits.size(), 2u);
    for (Exit* e : exits) {
      // The return exit is expected closed in all three cases, whatever the boss does.
      EXPECT_EQ(e->isOpen, e->exitType == ExitType::ToNextLevel && c.exitOpen);
      if (e->exitType == ExitType::ToNextLevel) {
        ASSERT_TRUE(e->miniMapInstance);
        EXPECT_EQ(e->miniMapInstance->transform()->localRotation(), 0.f) << "direction 7 is not turned";
      }
    }
  }
}

TEST_F(EventPlacementTest, RandomCharactersAreDifferentAndTheWiseManOnlyOnHisFloors) {
  FloorFileBuilder level(10, 10);
  // An npcID of -1 asks for a random character, while 0 names the wise man, who appears only where
  // HasWiseMan allows him.
  level.Event("playerStart", 5, 5).Event("npc", 2, 2, {{"npcID", "-1"}}).Event("npc", 7, 7, {{"npcID", "-1"}})
      .Event("npc", 2, 7, {{"npcID", "0"}});
  NewMapGenerator* gen = Build(level, 1);
  ASSERT_TRUE(gen);
  std::set<int> ids;
  for (auto& npc : gen->allNPCsInMap) ids.insert(npc->npcId);
  ASSERT_EQ(gen->allNPCsInMap.size(), VyrGameLevelData::HasWiseMan(1) ? 3u : 2u);
  // Removes the wise man if present. Two ids must remain, so the random draws gave neither 0 nor
  // the same character twice.
  ids.erase(0);
  EXPECT_EQ(ids.size(), 2u);
  for (int id : ids) EXPECT_TRUE(id >= 2 && id <= 12) << id;
}

TEST(WordPickerTest, ThePickersEndAndNeverGiveOneEventAWordTwice) {
  auto word = [](int id) { return VyrWord(id, "w" + std::to_string(id), "", "", "", "", "", 2, 0, 0, false, ""); };
  struct Case {
    const char* name;
    std::vector<VyrWord> words;
    size_t expected;
  };
  // The expected count is the number of distinct, non-empty words, at most 3: slots 1, 2, 1 and an
  // empty one give 2. With too few words the pickers must return a shorter list and not keep
  // searching.
  for (const Case& c : std::vector<Case>{{"enough words", {word(1), word(2), word(3), word(4)}, 3},
                                         {"one word in every slot", {word(1), word(1), word(1), word(1)}, 1},
                                         {"two distinct words", {word(1), word(2), word(1), VyrWord{}}, 2},
                                         {"empty slots only", {VyrWord{}, VyrWord{}, VyrWord{}}, 0}}) {
    SCOPED_TRACE(c.name);
    // The picks are random, so the checks are repeated to meet different draws.
    for (int round = 0; round < 20; ++round) {
      // Made anew each round, because GetDifferentWords removes a slot from the list it is given.
      std::vector<int> free{0, 1, 2};
      std::vector<VyrWord> a = NewMapGenerator::GetDifferentWords(c.words, free, 3);
      std::vector<VyrWord> b = NewMapGenerator::GetDifferentMonsterWords(c.words, 3);
      EXPECT_EQ(free.size(), 2u) << "the first word's slot leaves the free list";
      for (const auto& picked : {a, b}) {
        EXPECT_EQ(picked.size(), c.expected);
        std::set<int> ids;
        for (const VyrWord& w : picked) ids.insert(w.wordId);
        // A set drops repeats, so equal sizes mean no word was picked twice.
        EXPECT_EQ(ids.size(), picked.size());
      }
    }
  }
}

}  // namespace
}  // namespace testing_support
