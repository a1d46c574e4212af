/*
 * Checks the saved records of the floors: the list of map events, the record of the floor now
 * being played, the mini map, and the rewards left waiting on cells. The tests build records in
 * memory or write JSON text under the fixture's data folder, load it, and compare the repaired
 * result. Loading is expected to mend a damaged file instead of refusing it, and the log must then
 * name the file and the JSON path of the bad entry. Positions are stored as floats but looked up
 * by rounded cell, so several tests turn on how halves and huge values round.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "model/Consumables.h"
#include "model/CurrentMapEventsRecord.h"
#include "model/Equipment.h"
#include "model/MapEventsRecord.h"
#include "model/MiniMapRecord.h"
#include "tests/game_harness/GameHarness.h"

using namespace Quillmere;
using engine::Vector2;

namespace {

class FloorRecordsTest : public testing_support::GameTest {
 protected:
  std::string Path(const std::string& name) { return root_ + "/writable/Data/" + name; }
};

// Record i stands at position i because the loop runs from 0 up to and including the last index;
// the tests rely on this when they read list[12]. No event is triggered and both flags are false
// at the start.
std::vector<MapEventsRecord> FreshList() {
  std::vector<MapEventsRecord> list;
  for (int i = 0; i <= CommonData::maxLevelIndex; ++i) list.emplace_back(i, std::vector<Vector2>{}, false, false);
  return list;
}

TEST_F(FloorRecordsTest, MapEventsAreKeyedByMapIndexAndTestedByRoundedCell) {
  auto list = FreshList();
  MapEventsRecord::AddEventTriggeredRecord(list, 12, {3, 7});
  // The same position added twice is stored once, so three entries are expected from four calls,
  // in the order they were added.
  MapEventsRecord::AddEventTriggeredRecord(list, 12, {3, 7});
  MapEventsRecord::AddEventTriggeredRecord(list, 12, {2, 4});
  MapEventsRecord::AddEventTriggeredRecord(list, 12, {4, 4});
  EXPECT_EQ(list[12].triggeredEventPositions, (std::vector<Vector2>{{3, 7}, {2, 4}, {4, 4}}));

  struct Case { int map; Vector2 pos; bool triggered; };
  // Rounding sends halves to the even neighbour. (2.5, 4) becomes (2, 4), which is stored;
  // rounding halves up would give (3, 4) and miss it. (3.5, 7) becomes (4, 7), which is not
  // stored. Map 13 has a record but no events, while 60 and -1 have no record at all and simply
  // test false.
  const std::vector<Case> cases = {
      {12, {3.4f, 6.6f}, true}, {13, {3.4f, 6.6f}, false}, {12, {2.5f, 4}, true},  // 2.5 -> 2
      {12, {3.5f, 4}, true},                                                       // 3.5 -> 4
      {12, {3.5f, 7}, false},                                                      // 3.5 -> 4, not 3
      {12, {1.5f, 4}, true},                                                       // 1.5 -> 2
      {60, {3, 7}, false}, {-1, {3, 7}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.map << " (" << c.pos.x << ", " << c.pos.y << ")");
    EXPECT_EQ(MapEventsRecord::IsMapEventTriggered(list, c.map, c.pos), c.triggered);
  }

  // A small float difference is stored again but still tests as one cell.
  MapEventsRecord::AddEventTriggeredRecord(list, 12, {3.0001f, 7});
  // Adding compares positions more strictly than testing does: 3.0001 is not equal to 3, so a
  // fourth entry appears, though both round to cell (3, 7).
  EXPECT_EQ(list[12].triggeredEventPositions.size(), 4u);

  MapEventsRecord::SpellFinishAtMapIndex(list, 5);
  MapEventsRecord::DiaryFinishAtMapIndex(list, 6);
  MapEventsRecord::SpellFinishAtMapIndex(list, 99);  // no record: nothing happens
  EXPECT_TRUE(MapEventsRecord::IsSpellFinish(list, 5));
  // The two flags are independent: finishing the spell of floor 5 leaves its diary open.
  EXPECT_FALSE(MapEventsRecord::IsDiaryFinish(list, 5));
  EXPECT_TRUE(MapEventsRecord::IsDiaryFinish(list, 6));
  EXPECT_FALSE(MapEventsRecord::IsSpellFinish(list, 99));
}

TEST_F(FloorRecordsTest, MapEventsListIsRepairedToOneRecordPerIndex) {
  // Index 3 comes twice, 77 lies past the end, and the other indices are absent, so this one file
  // exercises all three repairs.
  WriteFile(Path("MapEventsRecord.json"),
            R"({"Items":[{"mapIndex":3,"triggeredEventPositions":[{"x":1.0,"y":2.0}],"spellFinish":true,"diaryFinish":false},)"
            R"({"mapIndex":3,"triggeredEventPositions":[],"spellFinish":false,"diaryFinish":false},)"
            R"({"mapIndex":77,"triggeredEventPositions":[],"spellFinish":true,"diaryFinish":true}]})");
  auto list = MapEventsRecord::LoadList(Path("MapEventsRecord.json"));
  // Indices 0 to 50 make 51 records, whatever the file holds, so that a floor's index can be used
  // directly as a position in the list.
  ASSERT_EQ(list.size(), 51u);
  for (int i = 0; i < 51; ++i) EXPECT_EQ(list[i].mapIndex, i);
  EXPECT_TRUE(list[3].spellFinish);  // the first record of an index wins
  // The second record of index 3 has no positions; had it replaced the first, this event would be
  // forgotten.
  EXPECT_TRUE(MapEventsRecord::IsMapEventTriggered(list, 3, {1, 2}));
  EXPECT_TRUE(list[3].waitingRewards.empty()) << "a record of an older save has no item waiting";
  EXPECT_TRUE(engine::Log::CapturedContains("MapEventsRecord.json: /Items/1/mapIndex 3 repeats"));
  EXPECT_TRUE(engine::Log::CapturedContains("MapEventsRecord.json: /Items/2/mapIndex 77 is out of range"));
  EXPECT_TRUE(engine::Log::CapturedContains("MapEventsRecord.json: /Items has no record of map index 0"));

  // A missing file gives the full list of records, not an empty one.
  auto fresh = MapEventsRecord::LoadList(Path("missing.json"));
  ASSERT_EQ(fresh.size(), 51u);
  EXPECT_EQ(fresh[50].mapIndex, 50);
}

TEST_F(FloorRecordsTest, FarOffPositionsInTheFileAreNoCellOfTheMap) {
  // A damaged file may hold positions beyond any whole number; they match no real cell and
  // two opposite far-off positions are not the same cell.
  WriteFile(Path("MapEventsRecord.json"),
            R"({"Items":[{"mapIndex":0,"triggeredEventPositions":[{"x":3e9,"y":0},{"x":0,"y":1e30}],)"
            R"("spellFinish":false,"diaryFinish":false}]})");
  auto list = MapEventsRecord::LoadList(Path("MapEventsRecord.json"));
  ASSERT_EQ(list.size(), 51u);
  struct Case { Vector2 pos; bool triggered; };
  // 3e9 is above the largest 32-bit integer, 2147483647, and 2147483520 is the largest float below
  // that limit. Clamping to the integer range would make these two one cell, and a conversion that
  // overflows could make 3e9 and -3e9 one. The last case shows that a far-off position still
  // matches itself.
  const std::vector<Case> cases = {{{-3e9f, 0}, false}, {{0, 0}, false}, {{2147483520.f, 0}, false},
                                   {{0, -1e30f}, false}, {{3e9f, 0}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.pos.x << ", " << c.pos.y << ")");
    EXPECT_EQ(MapEventsRecord::IsMapEventTriggered(list, 0, c.pos), c.triggered);
  }
}

TEST_F(FloorRecordsTest, FreshCurrentRecordIsWrittenWithEmptySlotsAndChecked) {
  CurrentMapEventsRecord record(7, {});
  record.AddEventTriggeredRecord(30, {5, 5});  // the index argument is not used
  // The query ignores its index as well: -4 is no floor, yet (4.6, 5.4) rounds to the stored (5,
  // 5).
  EXPECT_TRUE(record.IsMapEventTriggered(-4, {4.6f, 5.4f}));
  ASSERT_TRUE(DataHandler::SaveInstanceDataToFile(&record, Path("CurrentMapEventsRecord.json")));

  auto back = CurrentMapEventsRecord::Load(Path("CurrentMapEventsRecord.json"));
  ASSERT_TRUE(back);
  // (-1, -1) marks a slot without a character or door. There are four character slots and two
  // puzzle door slots.
  EXPECT_EQ(back->npcPosArray, (std::vector<Vector2>(4, {-1, -1})));
  ASSERT_EQ(back->npcArray.size(), 4u);
  // Comparing the JSON covers the written fields of the empty slot at once.
  EXPECT_EQ(RecordToJson(back->npcArray[3]), RecordToJson(VyrNPC{}));
  EXPECT_EQ(back->puzzleDoorPosArray, (std::vector<Vector2>(2, {-1, -1})));
  EXPECT_TRUE(CurrentMapEventsRecord::CheckRecordValid(back.get()));

  back->Reset();
  // A reset record, a null pointer, a record without slots and an index past the last floor all
  // count as invalid, so callers may pass null to the check.
  EXPECT_FALSE(CurrentMapEventsRecord::CheckRecordValid(back.get()));
  EXPECT_FALSE(CurrentMapEventsRecord::CheckRecordValid(nullptr));
  CurrentMapEventsRecord noSlots;
  noSlots.mapIndex = 3;
  // A good index alone is not enough; the slot arrays must be there too.
  EXPECT_FALSE(CurrentMapEventsRecord::CheckRecordValid(&noSlots));
  // 51 is one past the last index, 50.
  CurrentMapEventsRecord beyond(51, {});
  EXPECT_FALSE(CurrentMapEventsRecord::CheckRecordValid(&beyond));
}

TEST_F(FloorRecordsTest, ShortSlotArraysInTheFileAreFilledWithEmptySlots) {
  // One array is too short and one too long: one character against four slots, three doors against
  // two.
  WriteFile(Path("CurrentMapEventsRecord.json"),
            R"({"mapIndex":4,"triggeredEventPositions":[],"npcPosArray":[{"x":2.0,"y":3.0}],)"
            R"("npcArray":[{"npcId":5}],"puzzleDoorPosArray":[{"x":1.0,"y":1.0},{"x":2.0,"y":2.0},{"x":3.0,"y":3.0}]})");
  auto record = CurrentMapEventsRecord::Load(Path("CurrentMapEventsRecord.json"));
  ASSERT_TRUE(record);
  // Entries that are present keep their slot, and only the rest is filled up.
  EXPECT_EQ(record->npcPosArray, (std::vector<Vector2>{{2, 3}, {-1, -1}, {-1, -1}, {-1, -1}}));
  ASSERT_EQ(record->npcArray.size(), 4u);
  EXPECT_EQ(record->npcArray[0].npcId, 5);
  EXPECT_EQ(record->npcArray[3].npcId, 0);
  // Surplus entries are cut off, here the third door.
  EXPECT_EQ(record->puzzleDoorPosArray.size(), 2u);
  EXPECT_TRUE(engine::Log::CapturedContains("CurrentMapEventsRecord.json: /npcArray holds 1 entries, not 4"));
  EXPECT_TRUE(engine::Log::CapturedContains("CurrentMapEventsRecord.json: /puzzleDoorPosArray holds 3 entries, not 2"));
}

TEST_F(FloorRecordsTest, MiniMapRecordHoldsOneEntryPerCellAndRepairsItsLength) {
  MiniMapRecord fresh(3, 20, 15);
  ASSERT_EQ(fresh.recordArray.size(), 300u);
  // Cells are stored row after row, so the position is x + y * width: 4 + 2 * 20 = 44, the entry
  // read back below.
  fresh.recordArray[4 + 2 * fresh.mapWidth] = 1;  // cell (4, 2)
  ASSERT_TRUE(DataHandler::SaveInstanceDataToFile(&fresh, Path("mini.json")));
  auto back = MiniMapRecord::Load(Path("mini.json"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->recordArray[44], 1);

  // A negative height becomes 0, so the map has 4 * 0 = 0 cells and the three entries are dropped.
  WriteFile(Path("bad.json"), R"({"mapIndex":3,"mapWidth":4,"mapHeight":-2,"recordArray":[1,1,1]})");
  auto bad = MiniMapRecord::Load(Path("bad.json"));
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->mapHeight, 0);
  EXPECT_TRUE(bad->recordArray.empty());
  WriteFile(Path("short.json"), R"({"mapIndex":3,"mapWidth":2,"mapHeight":2,"recordArray":[1]})");
  auto shortOne = MiniMapRecord::Load(Path("short.json"));
  ASSERT_TRUE(shortOne);
  // An array of the wrong length is cleared as a whole, not padded: the 1 in the file is lost too.
  // This differs from the character slots, where present entries survive.
  EXPECT_EQ(shortOne->recordArray, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_TRUE(engine::Log::CapturedContains("short.json: /recordArray holds 1 entries, not 4"));
  EXPECT_TRUE(engine::Log::CapturedContains("bad.json: /mapHeight is -2"));
}

// A won item left on a cell while the bag was full is kept whole and comes back equal.
TEST_F(FloorRecordsTest, AWaitingRewardKeepsItsWholeItemThroughTheFile) {
  Equipment piece;
  piece.itemId = 12;
  piece.itemCount = 1;
  piece.itemType = ItemType::Equipment;
  piece.quality = EquipmentQuality::Blue;
  piece.attackGain = 17;
  PropertyGemstone gem;
  gem.itemId = 401;
  gem.attackGain = 5;
  // The gemstone sits inside the piece, so the round trip must carry a nested list and not just
  // plain fields.
  piece.attachedPropertyGemstones = {gem};
  Consumables potion;
  potion.itemId = 300;
  potion.itemCount = 1;
  potion.itemType = ItemType::Consumables;

  auto list = FreshList();
  MapEventsRecord::AddWaitingReward(list, 7, {3, 4}, piece);
  // One cell can hold several waiting rewards; they come back in the order they were added.
  MapEventsRecord::AddWaitingReward(list, 7, {3, 4}, potion);
  ASSERT_TRUE(DataHandler::SaveInstanceListToFile(list, Path("MapEventsRecord.json")));
  auto read = MapEventsRecord::LoadList(Path("MapEventsRecord.json"));
  std::vector<WaitingReward> waiting = MapEventsRecord::WaitingRewardsOf(read, 7);
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_EQ(waiting[0].position, (Vector2{3, 4}));
  // MakeItem picks the class from the stored item type, which the casts here and below prove. Its
  // argument is the file name that goes into the log message.
  auto back = std::dynamic_pointer_cast<Equipment>(waiting[0].MakeItem("MapEventsRecord.json"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->quality, EquipmentQuality::Blue);
  EXPECT_EQ(back->attackGain, 17);
  ASSERT_EQ(back->attachedPropertyGemstones.size(), 1u);
  EXPECT_EQ(back->attachedPropertyGemstones[0].attackGain, 5);
  EXPECT_TRUE(std::dynamic_pointer_cast<Consumables>(waiting[1].MakeItem("MapEventsRecord.json")));

  // Collected: the entry that holds the item on that cell goes, the other stays.
  MapEventsRecord::RemoveWaitingReward(read, 7, {3, 4}, potion);
  MapEventsRecord::RemoveWaitingReward(read, 7, {5, 5}, piece);  // another cell: nothing
  // The local vector is a copy, so it has to be fetched again to see the removal.
  waiting = MapEventsRecord::WaitingRewardsOf(read, 7);
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].itemType, ItemType::Equipment);

  // Entries a damaged file holds give no item, logged.
  WaitingReward spell{{1, 1}, ItemType::SpellItem, {{"itemId", 700}}};
  WaitingReward notAnObject{{1, 1}, ItemType::Equipment, 5};
  WaitingReward noUnits{{1, 1}, ItemType::Consumables, {{"itemId", 300}, {"itemCount", 0}}};
  // Three different reasons give null: an item type that cannot wait as a reward, a number where
  // the item's JSON object belongs, and a count of 0.
  for (const WaitingReward& bad : {spell, notAnObject, noUnits}) EXPECT_EQ(bad.MakeItem("f.json"), nullptr);
  EXPECT_TRUE(engine::Log::CapturedContains("f.json: a waiting reward at (1"));
}

}  // namespace
